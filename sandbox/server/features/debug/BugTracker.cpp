/*
 * Plays an issue tracker over HTTP and keeps the reports in server state. Serve checks the
 * credentials, then sends the request to CreateIssue or Attach by what follows ISSUE_PATH. A
 * client first creates an issue, takes the key from the reply and attaches pictures under that
 * key. The feature publishes the addresses, account and token that clients need for this.
 */
#include "sandbox/server/features/debug/BugTracker.h"

#include "debug/bugreporter/BugReporterManager.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "sandbox/server/Server.h"

#include <random>

namespace Sandbox {

namespace {

constexpr size_t TOKEN_LENGTH = 24;
constexpr std::string_view ATTACHMENTS = "/attachments";
// Holds no zero byte, so the view, which is measured up to the terminator, covers all eight bytes.
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

std::string NewToken()
{
    static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    // Both bounds are inclusive, hence the size less one: indexes 0 to 61 for 62 characters.
    std::uniform_int_distribution<size_t> pick(0, LETTERS.size() - 1);
    std::string token;
    for (size_t i = 0; i < TOKEN_LENGTH; ++i)
        token += LETTERS[pick(entropy)];
    return token;
}

// Wraps the message as the tracker's clients expect it, for example {"errorMessages":["No such
// resource"]}.
HttpReply Errors(int status, std::string message)
{
    return HttpReply::OfJson(Json(Json::Members{{"errorMessages", Json(Json::Array{Json(std::move(message))})}}),
                             status);
}

bool IsAuthorized(const BugTracker& tracker, const HttpRequest& request)
{
    // The expected header is rebuilt from the tracker's current fields and compared whole. An
    // account a with token b gives Basic YTpi.
    return request.Header("Authorization")
           == "Basic " + Encoding::ToBase64(ToBytes(tracker.account + ":" + tracker.token));
}

/// The issue's fields as the reporter writes them; throws FormatError for a body that is not such an issue.
BugTracker::Issue ReadIssue(std::string_view body)
{
    const Json json = Json::Parse(body);
    const Json& fields = json["fields"];
    // Only the first text of the first paragraph becomes the description; the rest survives in the
    // unparsed body.
    const Json& paragraph = fields["description"]["content"].AsArray().at(0);
    const Json& text = paragraph["content"].AsArray().at(0);
    // The project's id must be a JSON number, while the issue type's id must be a non-empty
    // string.
    if (fields["issuetype"]["id"].AsString().empty() || !fields["project"]["id"].IsNumber()
        || fields["description"]["type"].AsString() != "doc" || text["type"].AsString() != "text"
        || fields["labels"].AsArray().empty())
        throw FormatError("The issue lacks a type, a project, a document or a label");
    return {.body = std::string(body),
            .summary = fields["summary"].AsString(),
            .description = text["text"].AsString(),
            .buildNumber = fields["customfield_10121"].AsInteger()};
}

HttpReply CreateIssue(Server& server, const HttpRequest& request)
{
    auto tracker = server.State<BugTracker>();
    const std::string_view body = AsText(request.body);
    if (!request.Header("Content-Type").starts_with("application/json"))
        return Errors(415, "The issue must be JSON");
    BugTracker::Issue issue;
    try {
        issue = ReadIssue(body);
    } catch (const std::exception& error) {
        // Keeps the error's text, not the body. The catch takes any std::exception, so failures
        // inside the JSON access count as refusals too, while a wrong content type above is not
        // recorded.
        tracker->refusals.push_back(error.what());
        return Errors(400, error.what());
    }
    // Key and id both count from the list's size before the issue is added: the first gets CVB-1
    // and 10001. This keeps them unique as long as issues are only appended.
    issue.key = fmt::format("{}-{}", BugTracker::PROJECT_KEY, tracker->issues.size() + 1);
    const std::string id = std::to_string(10000 + tracker->issues.size() + 1);
    // Copied because the issue is moved into the list before the reply is built.
    const std::string key = issue.key;
    tracker->issues.push_back(std::move(issue));
    return HttpReply::OfJson(
        Json(Json::Members{{"id", Json(id)},
                           {"key", Json(key)},
                           {"self", Json(server.HttpsOrigin() + BugTracker::ISSUE_PATH + "/" + id)}}),
        201);
}

HttpReply Attach(Server& server, const HttpRequest& request, std::string_view key)
{
    auto tracker = server.State<BugTracker>();
    if (request.Header("X-Atlassian-Token") != "no-check")
        return Errors(403, "XSRF check failed");
    // Looks up the key, such as CVB-1; the numeric id from the reply's id field finds nothing
    // here.
    const auto issue = std::ranges::find(tracker->issues, key, &BugTracker::Issue::key);
    if (issue == tracker->issues.end())
        return Errors(404, fmt::format("Issue does not exist: {}", key));
    // A multipart form arrives as its fields.
    BugTracker::Attachment attachment{.fileName = request.Field("file.filename"),
                                      .contentType = request.Field("file.contentType"),
                                      .bytes = ToBytes(request.Field("file"))};
    // The form's declared type is not enough: the content itself must begin with the PNG
    // signature. Nothing has been stored yet at this point.
    if (!request.Header("Content-Type").starts_with("multipart/form-data")
        || !AsText(attachment.bytes).starts_with(PNG_SIGNATURE))
        return Errors(400, "No picture was attached");
    const size_t size = attachment.bytes.size();
    // Built before the attachment is moved away below, since it still reads the name and type.
    Json reply(Json::Array{Json(Json::Members{{"filename", Json(attachment.fileName)},
                                              {"mimeType", Json(attachment.contentType)},
                                              {"size", Json(static_cast<int64_t>(size))}})});
    issue->attachments.push_back(std::move(attachment));
    return HttpReply::OfJson(reply);
}

HttpReply Serve(Server& server, const HttpRequest& request)
{
    if (!IsAuthorized(*server.State<BugTracker>(), request))
        return Errors(401, "Client must be authenticated to access this resource.");
    // Relies on the route having matched, so that the path is at least as long as the prefix.
    const std::string_view rest =
        std::string_view(request.path).substr(std::string_view(BugTracker::ISSUE_PATH).size());
    if (rest.empty() || rest == "/")
        return CreateIssue(server, request);
    // For a rest of /CVB-1/attachments, 18 characters long, this cuts out 18 - 1 - 12 = 5
    // characters: CVB-1.
    if (rest.starts_with('/') && rest.ends_with(ATTACHMENTS))
        return Attach(server, request, rest.substr(1, rest.size() - 1 - ATTACHMENTS.size()));
    return Errors(404, "No such resource");
}

const Server::Feature BUG_TRACKER([](Server& server) {
    server.OnHttp("POST", BugTracker::ISSUE_PATH, &Serve);
    const std::string issues = server.HttpsOrigin() + BugTracker::ISSUE_PATH;
    server.Publish(std::string(Tavro::BugReporterManager::ISSUE_URL_SETTING), issues);
    // The client puts the issue's key in place of {0}, because Attach searches by key.
    server.Publish(std::string(Tavro::BugReporterManager::ATTACHMENT_URL_SETTING), issues + "/{0}/attachments");
    auto tracker = server.State<BugTracker>();
    server.Publish(std::string(Tavro::BugReporterManager::ACCOUNT_SETTING), tracker->account);
    server.Publish(std::string(Tavro::BugReporterManager::TOKEN_SETTING), tracker->token);
});

} // namespace

// Each tracker draws a fresh token, so credentials from an earlier server do not work on a new
// one.
BugTracker::BugTracker()
    : token(NewToken())
{
}

} // namespace Sandbox
