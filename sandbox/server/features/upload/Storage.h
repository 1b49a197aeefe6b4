#pragma once

#include "engine/base/Bytes.h"

#include <map>
#include <string>

namespace Sandbox {

/// A storage bucket of the server, which takes only requests signed with its key: chunks are written to it, composed
/// into one object and deleted.
struct Storage {
    /// The host setting that says where the buckets are: "https://127.0.0.1:port/storage".
    static constexpr const char* URL_SETTING = "upload.storageUrl";
    static constexpr const char* PATH = "/storage/";

    Storage();

    /// The authorization of one request, for a path "bucket/object" at a date: what a backend would hand a client.
    std::string Sign(const std::string& method, const std::string& path, const std::string& date) const;

    /// By "bucket/object".
    std::map<std::string, Engine::Bytes> objects;
    std::string key;
};

} // namespace Sandbox
