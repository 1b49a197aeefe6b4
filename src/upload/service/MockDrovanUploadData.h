#pragma once

#include "engine/base/Error.h"
#include "upload/service/GcsSignedUrlUploadService.h"

// Stand-ins for the upload's records, session and topology, for code that is run without the upload library: each
// answers what was set on it, and refuses what would need the library.

namespace Ormek::Drovan {

/// Upload data whose four properties are set by hand.
class MockDrovanUploadData final : public IDrovanUploadData {
public:
    const std::string& GcsBucket() const override { return m_gcsBucket; }
    int32_t NumberOfChunks() const override { return m_numberOfChunks; }
    const Drovan::ComposeData& ComposeData() const override { return m_composeData; }
    const std::vector<Drovan::ChunkData>& ChunkData() const override { return m_chunkData; }

    std::string m_gcsBucket;
    int32_t m_numberOfChunks = 0;
    Drovan::ComposeData m_composeData;
    std::vector<Drovan::ChunkData> m_chunkData;
};

/// A chunk's outcome as set by hand.
class MockUploadChunkResponse final : public IDrovanUploadChunkResponse {
public:
    qem::schema::upload::ChunkStatus Status() const override { return m_status; }
    const std::optional<std::string>& StatusMessage() const override { return m_statusMessage; }

    qem::schema::upload::ChunkStatus m_status = qem::schema::upload::ChunkStatus::none;
    std::optional<std::string> m_statusMessage;
};

/// A session that is finished when told so, and has nothing to process or to give up.
class MockSession final : public IDrovanSession {
public:
    bool IsFinished() override { return IsSessionFinished; }
    void Process() override { throw Engine::NotSupportedError("MockSession.Process is not implemented"); }
    void Dispose() override { throw Engine::NotSupportedError("MockSession.Dispose is not implemented"); }

    bool IsSessionFinished = false;
};

/// A topology under a stage set by hand, with nothing to give up.
class MockBackendTopology final : public IBackendTopology {
public:
    const Engine::Guid& Stage() const override { return m_stage; }
    void Dispose() override { throw Engine::NotSupportedError("MockBackendTopology.Dispose is not implemented"); }

    Engine::Guid m_stage;
};

} // namespace Ormek::Drovan
