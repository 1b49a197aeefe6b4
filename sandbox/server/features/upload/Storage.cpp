#include "sandbox/server/features/upload/Storage.h"

#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "sandbox/server/Server.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>

// The storage that uploads go to. Each request carries its authorization and date in headers; the bucket answers 403
// to one whose signature does not fit, 404 to a missing object, and keeps what it was given across requests.

namespace Sandbox {

namespace {

constexpr size_t KEY_BYTES = 32;
constexpr const char* AUTHORIZATION = "Authorization";
constexpr const char* DATE = "X-Storage-Date";

bool IsSigned(const Storage& storage, const HttpRequest& request, const std::string& path)
{
    const std::string authorization = request.Header(AUTHORIZATION);
    return !authorization.empty() && authorization == storage.Sign(request.method, path, request.Header(DATE));
}

HttpReply Serve(Server& server, const HttpRequest& request)
{
    const std::string path = request.path.substr(std::string_view(Storage::PATH).size());
    auto storage = server.State<Storage>();
    if (path.find('/') == std::string::npos || !IsSigned(*storage, request, path))
        return HttpReply::Status(403);
    if (request.method == "PUT") {
        storage->objects[path] = request.body;
        return HttpReply::Status(200);
    }
    if (request.method == "DELETE")
        return HttpReply::Status(storage->objects.erase(path) ? 204 : 404);
    // POST composes the listed objects of the same bucket, in order, into this one.
    const std::string bucket = path.substr(0, path.find('/') + 1);
    Engine::Bytes composed;
    const Json sources = Json::Parse(Engine::AsText(request.body));
    for (const Json& source : sources["sourceObjects"].AsArray()) {
        const auto found = storage->objects.find(bucket + source.AsString());
        if (found == storage->objects.end())
            return HttpReply::Status(404);
        composed.insert(composed.end(), found->second.begin(), found->second.end());
    }
    storage->objects[path] = std::move(composed);
    return HttpReply::Status(200);
}

const Server::Feature STORAGE([](Server& server) {
    for (const char* method : {"PUT", "POST", "DELETE"})
        server.OnHttp(method, Storage::PATH, &Serve);
    server.Publish(Storage::URL_SETTING, server.HttpsOrigin() + "/storage");
});

} // namespace

Storage::Storage()
{
    Engine::Bytes bytes(KEY_BYTES);
    RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
    key = Engine::Encoding::ToHex(bytes);
}

std::string Storage::Sign(const std::string& method, const std::string& path, const std::string& date) const
{
    const std::string text = method + "\n" + path + "\n" + date;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &length);
    return "Signed " + Engine::Encoding::ToHex(Engine::ByteView(digest, length));
}

} // namespace Sandbox
