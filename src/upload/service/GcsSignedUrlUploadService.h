#pragma once

#include "engine/base/Guid.h"
#include "upload/messages/UploadMessages.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Drovan {
class Proxy;
class Rate;
class Session;
class Topology;
} // namespace Drovan

/// Uploads one local file into a storage bucket in chunks, through the upload library: the session carries the
/// target object and the signed authority to compose it, each chunk its own object with the signed authority to
/// write it and to delete it again, all supplied by the caller.
namespace Ormek::Drovan {

/// The two texts of one signed storage request, passed on unchanged.
struct Authentication {
    std::string Authorization;
    std::string Date;
};

struct ComposeData {
    std::string TargetFilePath; ///< the target object's path in the bucket
    Authentication Authentication;
};

struct ChunkData {
    std::string FilePath; ///< the chunk object's path in the bucket
    Authentication UploadAuthentication;
    Authentication DeleteAuthentication;
};

/// What the caller wants uploaded.
class IDrovanUploadData {
public:
    virtual ~IDrovanUploadData() = default;
    virtual const std::string& GcsBucket() const = 0;
    /// Carried for the caller; the service takes the count from its own argument.
    virtual int32_t NumberOfChunks() const = 0;
    virtual const Drovan::ComposeData& ComposeData() const = 0;
    /// One per chunk, chunk i at position i.
    virtual const std::vector<Drovan::ChunkData>& ChunkData() const = 0;
};

class DrovanUploadData final : public IDrovanUploadData {
public:
    DrovanUploadData(std::string gcsBucket, int32_t numOfChunks, Drovan::ComposeData composeData,
                     std::vector<Drovan::ChunkData> chunkData);

    const std::string& GcsBucket() const override { return m_gcsBucket; }
    int32_t NumberOfChunks() const override { return m_numberOfChunks; }
    const Drovan::ComposeData& ComposeData() const override { return m_composeData; }
    const std::vector<Drovan::ChunkData>& ChunkData() const override { return m_chunkData; }

private:
    std::string m_gcsBucket;
    int32_t m_numberOfChunks;
    Drovan::ComposeData m_composeData;
    std::vector<Drovan::ChunkData> m_chunkData;
};

/// A chunk's outcome, copied out of the library's response so that it outlives the library's buffer.
class IDrovanUploadChunkResponse {
public:
    virtual ~IDrovanUploadChunkResponse() = default;
    virtual qem::schema::upload::ChunkStatus Status() const = 0;
    virtual const std::optional<std::string>& StatusMessage() const = 0;
};

class DrovanUploadChunkResponse final : public IDrovanUploadChunkResponse {
public:
    explicit DrovanUploadChunkResponse(const qem::schema::upload::UploadChunkResponse& response);

    qem::schema::upload::ChunkStatus Status() const override { return m_status; }
    const std::optional<std::string>& StatusMessage() const override { return m_statusMessage; }

private:
    qem::schema::upload::ChunkStatus m_status;
    std::optional<std::string> m_statusMessage;
};

/// One upload: the caller calls Process until IsFinished, then disposes it.
class IDrovanSession {
public:
    virtual ~IDrovanSession() = default;
    /// True once the library says so, and after Dispose.
    virtual bool IsFinished() = 0;
    virtual void Process() = 0;
    virtual void Dispose() = 0;
};

class DrovanSession final : public IDrovanSession {
public:
    /// The proxies that the library calls back; they are given up after the session.
    using Bridges = std::vector<std::shared_ptr<::Drovan::Proxy>>;

    DrovanSession(std::unique_ptr<::Drovan::Session> session, Bridges bridges);
    ~DrovanSession() override;

    bool IsFinished() override;
    void Process() override;
    void Dispose() override;

private:
    std::unique_ptr<::Drovan::Session> _session;
    Bridges m_bridges;
};

/// The storage topology that sessions upload through, under a stage of its own.
class IBackendTopology {
public:
    virtual ~IBackendTopology() = default;
    virtual const Engine::Guid& Stage() const = 0;
    virtual void Dispose() = 0;
};

class BackendTopology final : public IBackendTopology {
public:
    BackendTopology();
    ~BackendTopology() override;

    const Engine::Guid& Stage() const override { return _stage; }
    void Dispose() override;

private:
    std::unique_ptr<::Drovan::Topology> _backendTopology;
    Engine::Guid _stage;
};

using UploadSuccessCallback = std::function<void(bool succeeded)>;
using UploadChunkResponseCallback = std::function<void(const IDrovanUploadChunkResponse&)>;

class IGcsSignedUrlUploadService {
public:
    virtual ~IGcsSignedUrlUploadService() = default;
    /// The callbacks run on the library's thread. A count below 1 is refused.
    virtual std::unique_ptr<IDrovanSession>
    CreateDrovanUploadSession(const Engine::Guid& stage, std::string filePath,
                              std::shared_ptr<const IDrovanUploadData> data, int32_t chunkCount,
                              std::span<::Drovan::Rate* const> rates, UploadSuccessCallback uploadSuccessCallback,
                              UploadChunkResponseCallback uploadChunkResponseCallback) = 0;
};

class GcsSignedUrlUploadService final : public IGcsSignedUrlUploadService {
public:
    static constexpr size_t FLAT_BUFFER_INITIAL_SIZE = 1024;

    std::unique_ptr<IDrovanSession>
    CreateDrovanUploadSession(const Engine::Guid& stage, std::string filePath,
                              std::shared_ptr<const IDrovanUploadData> data, int32_t chunkCount,
                              std::span<::Drovan::Rate* const> rates, UploadSuccessCallback uploadSuccessCallback,
                              UploadChunkResponseCallback uploadChunkResponseCallback) override;
};

/// The storage messages of the upload.
struct GcsInfoProvider {
    static constexpr const char* FORWARD_SLASH = "/";
    static constexpr const char* BACKWARD_SLASH = "\\";

    /// An UploadAuth holding a signed compose request.
    static flatbuffers::Offset<qem::schema::upload::UploadAuth>
    WriteGcsSignedUrlAuth(flatbuffers::FlatBufferBuilder& fbb, const std::string& authorization,
                          const std::string& date);
    /// A finished buffer rooted at an UploadAuth holding the signed write and delete requests.
    static flatbuffers::DetachedBuffer CreateGcsSignedWriteUploadAuthPerChunk(size_t flatBufferSize,
                                                                              const std::string& uploadAuth,
                                                                              const std::string& uploadAuthDate,
                                                                              const std::string& deleteAuth,
                                                                              const std::string& deleteAuthDate);
    /// A finished buffer rooted at an UploadServiceInfo naming the object in the bucket.
    static flatbuffers::DetachedBuffer
    CreateGcsServiceInfoPerChunk(size_t flatBufferSize, const std::string& bucketName, const std::string& filePath);
    /// Without its first character when that is a slash or a backslash.
    static std::string StripFilePathSlash(const std::string& filePath);
};

} // namespace Ormek::Drovan
