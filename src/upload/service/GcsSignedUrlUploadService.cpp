#include "upload/service/GcsSignedUrlUploadService.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "upload/binding/Sessions.h"

#include <filesystem>
#include <fstream>

namespace Ormek::Drovan {

namespace upload = qem::schema::upload;

namespace {

/// Each half of a session's identifier is drawn from 0 to 2,147,483,646.
constexpr int SESSION_ID_END = 2147483647;

flatbuffers::Offset<upload::GCSSignedAuth> SignedAuth(flatbuffers::FlatBufferBuilder& fbb,
                                                      const std::string& authorization, const std::string& date)
{
    const auto authorizationText = fbb.CreateString(authorization);
    const auto dateText = fbb.CreateString(date);
    return upload::CreateGCSSignedAuth(fbb, authorizationText, dateText);
}

/// The session's description, in a buffer of its own.
flatbuffers::DetachedBuffer CreateUploadSessionInfo(const IDrovanUploadData& data, int32_t chunkCount)
{
    flatbuffers::FlatBufferBuilder fbb(GcsSignedUrlUploadService::FLAT_BUFFER_INITIAL_SIZE);
    const auto bucket = fbb.CreateString(data.GcsBucket());
    const auto object = fbb.CreateString(GcsInfoProvider::StripFilePathSlash(data.ComposeData().TargetFilePath));
    const auto target = upload::CreateGCSServiceInfo(fbb, object, bucket);
    const Authentication& compose = data.ComposeData().Authentication;
    const auto sessionAuth = GcsInfoProvider::WriteGcsSignedUrlAuth(fbb, compose.Authorization, compose.Date);
    Engine::Random& random = Engine::SharedRandom();
    const auto upper = static_cast<uint64_t>(random.Range(0, SESSION_ID_END));
    const auto lower = static_cast<uint64_t>(random.Range(0, SESSION_ID_END));
    const qem::schema::UUID session(upper, lower);
    upload::UploadSessionInfoBuilder info(fbb);
    info.add_session(&session);
    info.add_serviceInfo_type(upload::ServiceInfos::GCSServiceInfo);
    info.add_serviceInfo(target.Union());
    info.add_sessionAuth(sessionAuth);
    info.add_outOf(static_cast<uint64_t>(chunkCount));
    fbb.Finish(info.Finish());
    return fbb.Release();
}

/// Reads one chunk of the file straight into its message: the chunk's bytes are held once on this side.
flatbuffers::DetachedBuffer ReadChunkBody(const std::string& filePath, int32_t index, int32_t chunkCount)
{
    // A folder opens as a stream of a huge length, and a pipe's has none: either would ask for an impossible chunk.
    if (std::error_code error; !std::filesystem::is_regular_file(filePath, error))
        throw Engine::IoError("{} is not a file", filePath);
    std::ifstream file(filePath, std::ios::binary | std::ios::ate);
    if (!file)
        throw Engine::IoError("Cannot open {}", filePath);
    const auto length = static_cast<int64_t>(file.tellg());
    const int64_t chunkSize = length / chunkCount;
    const int64_t start = index * chunkSize;
    const int64_t size = index + 1 == chunkCount ? length - start : chunkSize;

    flatbuffers::FlatBufferBuilder fbb(GcsSignedUrlUploadService::FLAT_BUFFER_INITIAL_SIZE + static_cast<size_t>(size));
    uint8_t* bytes = nullptr;
    const auto vector = fbb.CreateUninitializedVector(static_cast<size_t>(size), &bytes);
    if (size < 1) {
        Engine::LogError("Filestream is reading empty byte");
    } else {
        file.seekg(start);
        file.read(reinterpret_cast<char*>(bytes), size);
        // A file that became shorter since the count was chosen would leave the chunk part empty.
        if (file.gcount() != size)
            throw Engine::IoError("Read {} of the {} bytes of chunk {} of {}", file.gcount(), size, index, filePath);
    }
    fbb.Finish(upload::CreateUploadChunkBody(fbb, vector));
    return fbb.Release();
}

/// What one session captured when it was made.
struct ChunkSource {
    std::string filePath;
    std::shared_ptr<const IDrovanUploadData> data;
    int32_t chunkCount;

    void Fetch(::Drovan::ChunkFetcherParams& params) const
    {
        const auto index = static_cast<int32_t>(params.index());
        const ChunkData& chunk = Engine::At(data->ChunkData(), index);
        const flatbuffers::DetachedBuffer body = ReadChunkBody(filePath, index, chunkCount);
        const flatbuffers::DetachedBuffer auth = GcsInfoProvider::CreateGcsSignedWriteUploadAuthPerChunk(
            GcsSignedUrlUploadService::FLAT_BUFFER_INITIAL_SIZE, chunk.UploadAuthentication.Authorization,
            chunk.UploadAuthentication.Date, chunk.DeleteAuthentication.Authorization, chunk.DeleteAuthentication.Date);
        const flatbuffers::DetachedBuffer target = GcsInfoProvider::CreateGcsServiceInfoPerChunk(
            GcsSignedUrlUploadService::FLAT_BUFFER_INITIAL_SIZE, data->GcsBucket(), chunk.FilePath);

        const auto serviceInfoReturn = params.serviceInfoReturn();
        const auto authReturn = params.authReturn();
        const auto bodyReturn = params.bodyReturn();
        if (!serviceInfoReturn || !authReturn || !bodyReturn)
            throw Engine::NullReferenceError("The library left a return slot of chunk {} empty", index);
        serviceInfoReturn->ret(*flatbuffers::GetRoot<upload::UploadServiceInfo>(target.data()));
        authReturn->ret(*flatbuffers::GetRoot<upload::UploadAuth>(auth.data()));
        bodyReturn->ret(*flatbuffers::GetRoot<upload::UploadChunkBody>(body.data()));
    }
};

} // namespace

DrovanUploadData::DrovanUploadData(std::string gcsBucket, int32_t numOfChunks, Drovan::ComposeData composeData,
                                   std::vector<Drovan::ChunkData> chunkData)
    : m_gcsBucket(std::move(gcsBucket))
    , m_numberOfChunks(numOfChunks)
    , m_composeData(std::move(composeData))
    , m_chunkData(std::move(chunkData))
{
}

DrovanUploadChunkResponse::DrovanUploadChunkResponse(const upload::UploadChunkResponse& response)
    : m_status(response.status())
{
    if (response.statusMessage())
        m_statusMessage = response.statusMessage()->str();
}

DrovanSession::DrovanSession(std::unique_ptr<::Drovan::Session> session, Bridges bridges)
    : _session(std::move(session))
    , m_bridges(std::move(bridges))
{
}

DrovanSession::~DrovanSession()
{
    DrovanSession::Dispose();
}

bool DrovanSession::IsFinished()
{
    return !_session || _session->isFinished();
}

void DrovanSession::Process()
{
    if (!_session)
        throw Engine::InvalidOperationError("The upload session was disposed");
    _session->process();
}

void DrovanSession::Dispose()
{
    if (_session) {
        _session->Dispose();
        _session = nullptr;
    }
    // A connected bridge holds itself until it is disposed; the library is done with it once the session is gone.
    for (const auto& bridge : m_bridges)
        bridge->Dispose();
    m_bridges.clear();
}

BackendTopology::BackendTopology()
    : _stage(Engine::Guid::New(Engine::SharedRandom()))
{
    _backendTopology = ::Drovan::DrovanBackendTopology::createDefaultGCSTopology(_stage);
}

BackendTopology::~BackendTopology()
{
    BackendTopology::Dispose();
}

void BackendTopology::Dispose()
{
    if (_backendTopology) {
        _backendTopology->Dispose();
        _backendTopology = nullptr;
    }
}

std::unique_ptr<IDrovanSession> GcsSignedUrlUploadService::CreateDrovanUploadSession(
    const Engine::Guid& stage, std::string filePath, std::shared_ptr<const IDrovanUploadData> data, int32_t chunkCount,
    std::span<::Drovan::Rate* const> rates, UploadSuccessCallback uploadSuccessCallback,
    UploadChunkResponseCallback uploadChunkResponseCallback)
{
    // Every chunk fetch divides the file's length by the count.
    if (chunkCount < 1)
        throw Engine::ArgumentError("An upload needs at least one chunk, not {}", chunkCount);
    if (!data)
        throw Engine::ArgumentError("data");
    const flatbuffers::DetachedBuffer sessionInfo = CreateUploadSessionInfo(*data, chunkCount);

    // The native session holds the store, the driver and the rate; these proxies go when this call ends.
    const ::Drovan::LocalUploadSessionDBAccessor store;
    const ::Drovan::InterprocDriver driver(stage, &store);
    const std::unique_ptr<::Drovan::MultiRate> rate = ::Drovan::MultiRate::createMultiRate(rates);

    auto source = std::make_shared<const ChunkSource>(ChunkSource{std::move(filePath), data, chunkCount});
    const auto fetcher = ::Drovan::ApplicationChunkFetcher_FunctionApplicationBridge::Make(
        [source](::Drovan::ChunkFetcherParams& params) {
            // A chunk that cannot be fetched fails the session: the library finds its slots empty.
            try {
                source->Fetch(params);
            } catch (const std::exception& error) {
                Engine::LogError("Failed to fetch chunk {} of {}: {}", params.index(), source->filePath, error.what());
                throw;
            }
        });
    const auto finished = ::Drovan::FinishedCallback_FunctionApplicationBridge::Make(
        [callback = std::move(uploadSuccessCallback)](bool succeeded) {
            if (callback)
                callback(succeeded);
        });
    const auto response = ::Drovan::ResponseCallback_FunctionApplicationBridge::Make(
        [callback = std::move(uploadChunkResponseCallback)](const upload::UploadChunkResponse& chunkResponse) {
            if (callback)
                callback(DrovanUploadChunkResponse(chunkResponse));
        });
    const Engine::Guid clientIdentifier{};
    auto session = std::make_unique<::Drovan::Session>(
        clientIdentifier, *flatbuffers::GetRoot<upload::UploadSessionInfo>(sessionInfo.data()), &driver, rate.get(),
        fetcher, finished, response);
    return std::make_unique<DrovanSession>(std::move(session), DrovanSession::Bridges{fetcher, finished, response});
}

flatbuffers::Offset<upload::UploadAuth> GcsInfoProvider::WriteGcsSignedUrlAuth(flatbuffers::FlatBufferBuilder& fbb,
                                                                               const std::string& authorization,
                                                                               const std::string& date)
{
    const auto composeAuth = SignedAuth(fbb, authorization, date);
    const auto compose = upload::CreateGCSSignedComposeURL(fbb, composeAuth);
    return upload::CreateUploadAuth(fbb, upload::ServiceAuths::GCSSignedComposeURL, compose.Union());
}

flatbuffers::DetachedBuffer GcsInfoProvider::CreateGcsSignedWriteUploadAuthPerChunk(size_t flatBufferSize,
                                                                                    const std::string& uploadAuth,
                                                                                    const std::string& uploadAuthDate,
                                                                                    const std::string& deleteAuth,
                                                                                    const std::string& deleteAuthDate)
{
    flatbuffers::FlatBufferBuilder fbb(flatBufferSize);
    const auto write = SignedAuth(fbb, uploadAuth, uploadAuthDate);
    const auto remove = SignedAuth(fbb, deleteAuth, deleteAuthDate);
    const auto signedWrite = upload::CreateGCSSignedWriteURL(fbb, write, remove);
    fbb.Finish(upload::CreateUploadAuth(fbb, upload::ServiceAuths::GCSSignedWriteURL, signedWrite.Union()));
    return fbb.Release();
}

flatbuffers::DetachedBuffer GcsInfoProvider::CreateGcsServiceInfoPerChunk(size_t flatBufferSize,
                                                                          const std::string& bucketName,
                                                                          const std::string& filePath)
{
    flatbuffers::FlatBufferBuilder fbb(flatBufferSize);
    const auto object = fbb.CreateString(StripFilePathSlash(filePath));
    const auto bucket = fbb.CreateString(bucketName);
    const auto info = upload::CreateGCSServiceInfo(fbb, object, bucket);
    fbb.Finish(upload::CreateUploadServiceInfo(fbb, upload::ServiceInfos::GCSServiceInfo, info.Union()));
    return fbb.Release();
}

std::string GcsInfoProvider::StripFilePathSlash(const std::string& filePath)
{
    if (filePath.starts_with(FORWARD_SLASH) || filePath.starts_with(BACKWARD_SLASH))
        return filePath.substr(1);
    return filePath;
}

} // namespace Ormek::Drovan
