#pragma once

#include "engine/base/Bytes.h"

#include <string>
#include <vector>

namespace Sandbox {

/// The local issue tracker that takes testers' bug reports: `server.State<BugTracker>()`. It answers as the real
/// tracker's REST interface does, and keeps what it was sent.
struct BugTracker {
    static constexpr const char* ISSUE_PATH = "/tracker/rest/api/3/issue";
    static constexpr const char* PROJECT_KEY = "CVB";

    struct Attachment {
        std::string fileName;
        std::string contentType;
        Bytes bytes;
    };

    struct Issue {
        std::string key;
        std::string body; ///< As it came.
        std::string summary;
        std::string description;
        int64_t buildNumber = 0;
        std::vector<Attachment> attachments;
    };

    BugTracker();

    /// The account that may file issues, handed to clients as host settings.
    std::string account = "qa-reporter@corvane.example";
    std::string token;
    std::vector<Issue> issues;
    /// Bodies that did not parse or lacked a field, with the reason.
    std::vector<std::string> refusals;
};

} // namespace Sandbox
