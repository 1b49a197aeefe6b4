#include "sandbox/journeys/driver/Journey.h"

#include "core/options/GameOptions.h"
#include "engine/base/Files.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scene.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/driver/Scrutiny.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/tiles/CityTile.h"
#include "sandbox/server/tiles/TileSource.h"
#include "ui/toasts/UIToastView.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Sandbox {

namespace {

/// Looking at the screen costs more than a frame does.
constexpr int FRAMES_PER_LOOK = 4;
constexpr float RESTING_PIXELS = 1;
constexpr size_t REPORTED_LOG_LINES = 20;
/// The other process's report went to the common error stream; its log's end tells what led there.
constexpr size_t REPORTED_SECOND_PROCESS_LINES = 40;
/// How long a wait goes on before the journey looks for something in the way.
constexpr double IN_THE_WAY_AFTER_SECONDS = 2;
/// How often it looks again after that: a look surveys the screen once for each thing it knows, which costs more
/// than several frames, and what is in the way stays there until it is answered. In long frames it looks once in so
/// many frames.
constexpr double IN_THE_WAY_EVERY_SECONDS = 0.5;
constexpr int IN_THE_WAY_EVERY_FRAMES = 5;
/// How long a quiet stretch plays in QUIET_FRAME_SECONDS before its frames lengthen: its first minute, which holds a
/// lobby's countdown or a walk's next fixes, keeps the shorter frames.
constexpr double LENGTHENS_AFTER_SECONDS = 60;
/// How long a wait goes on in the usual frames before it goes on in a quiet stretch's. What a wait of longer is for,
/// such as the next poll's reply or a fight's turn played out, comes as well to a slower phone; the screen's first
/// seconds after a step, while things move in, are played in full.
constexpr double SETTLED_AFTER_SECONDS = 3;
/// Against the sums of frame lengths falling short of a whole.
constexpr double SECONDS_EPSILON = 1e-6;
/// How long the screen must stay unchanged before a picture of it is taken, and how long that may take: a spinner
/// or a looping glow never rests.
constexpr int STILL_FRAMES = 10;
constexpr double LONGEST_SETTLING_SECONDS = 3;
/// Real time that the other threads may take between two frames; a loaded machine with sanitizers is slow.
constexpr std::chrono::seconds LONGEST_WORK{120};

[[noreturn]] void Fail(const Journey::Where& where, std::string_view fault)
{
    throw Error("{}:{}: {}", std::filesystem::path(where.file_name()).filename().string(), where.line(), fault);
}

int FramesIn(double seconds, double frameSeconds = Runtime::SIMULATED_FRAME_SECONDS)
{
    return Math::RoundToInt(seconds / frameSeconds);
}

/// The frame of a quiet stretch that has lasted that long.
double QuietFrameSeconds(double lasted)
{
    return lasted < LENGTHENS_AFTER_SECONDS - SECONDS_EPSILON ? Journey::QUIET_FRAME_SECONDS
                                                              : Journey::LONG_QUIET_FRAME_SECONDS;
}

/// Starts this program again; gives its process id, or 0.
pid_t StartSelf(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    return posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0 ? child : 0;
}

/// Whether the process ended well.
bool WaitForSelf(pid_t child)
{
    int status = 0;
    return child != 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && WIFEXITED(status)
           && WEXITSTATUS(status) == 0;
}

/// Runs this program again, and tells whether it succeeded.
bool RunSelf(std::vector<std::string> arguments)
{
    return WaitForSelf(StartSelf(std::move(arguments)));
}

enum class Ending { Running, Well, Badly };

/// Looks whether the process has ended, and leaves it to be waited for.
Ending HowItEnds(pid_t child)
{
    siginfo_t ended{};
    if (TEMP_FAILURE_RETRY(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT)) != 0)
        return Ending::Badly;
    if (ended.si_pid == 0)
        return Ending::Running;
    return ended.si_code == CLD_EXITED && ended.si_status == 0 ? Ending::Well : Ending::Badly;
}

/// The last lines of a text file, or nothing if there is none.
std::string LastLinesOf(const std::filesystem::path& file, size_t count)
{
    if (!Files::Exists(file))
        return {};
    const std::string text = Files::ReadText(file);
    size_t start = text.size();
    for (size_t lines = 0; start > 0 && lines <= count;) {
        --start;
        lines += text[start] == '\n' ? 1 : 0;
    }
    return text.substr(start == 0 ? 0 : start + 1);
}

/// The pictures of an earlier run in a folder that is used again would be taken for this run's. Only the pictures
/// that a journey takes are removed, and only those that lie in the folder itself: each stage clears its own.
void ClearPictures(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& file : Files::List(folder)) {
        if (file.extension() == ".png" && !Files::IsFolder(file))
            Files::Remove(file);
    }
}

/// A second process shows the same city, and its phone starts there too.
std::string CityOfTheProcess()
{
    return Tiles::City::Names().empty() ? std::string() : Tiles::City::ChosenName();
}

} // namespace

Journey::Journey(const Script& script, const Options& options)
    : m_options(options)
    , m_client({options.dataFolder,
                options.serverAddress,
                {.seed = std::hash<std::string>()(script.name)},
                options.trustedCertificate})
{
    m_log.Forbid(std::string(Scrutiny::MISSING_TEXT));
    // Reading the survey takes seconds, and the first tile would wait for it with the clock held. A failure to read it
    // is left to the tile server, which reports it to the client.
    if (options.serverAddress.empty() && Tiles::DefaultGround() == Tiles::Ground::City)
        m_cityRead = std::async(std::launch::async, [] { Tiles::City::Installed(); });
}

std::optional<std::string> Journey::Play(const Script& script, const Options& options)
{
    ClearPictures(options.screenshotFolder);
    Journey journey(script, options);
    std::optional<std::string> report;
    try {
        script.steps(journey);
        journey.Quit();
        if (const auto line = journey.m_log.Offence())
            throw Error("Unexpected in the log at the end: {}", *line);
        if (const auto text = journey.m_log.Missing())
            throw Error("The expected error never came: {}", *text);
    } catch (const std::exception& error) {
        report = journey.Report(error.what());
        if (const pid_t child = std::exchange(journey.m_secondProcess, 0)) {
            kill(child, SIGTERM);
            TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
        }
        journey.Quit();
    }
    Files::WriteText(options.screenshotFolder / "client.log", journey.m_log.LastLines());
    return report;
}

World& Journey::GetWorld()
{
    if (!m_client.IsRunning()) {
        m_client.GetRuntime();
        m_log.WatchPlatformLog();
        if (m_options.phoneTicks != 0)
            Time::SetUtcNow(DateTime::FromTicks(std::exchange(m_options.phoneTicks, 0)));
    }
    return m_client.GetWorld();
}

void Journey::SwitchTutorialsOn()
{
    GetDevice();
    // A stored file turns off every switch it leaves out, so it keeps the reactive map on as a new player has it.
    Files::WriteText(Tavro::GameOptions::PersistentDataPath(), R"({"FTUEEnabled": true, "ReactiveMapEnabled": true})");
}

void Journey::Launch(std::string_view scene, Where where)
{
    m_scene = std::string(scene);
    GetWorld();
    m_client.Launch(m_scene);
    RunFrames(1, where);
}

Runtime::FrameWork Journey::FrameWork() const
{
    Runtime::FrameWork work = m_earlierWork;
    if (m_client.IsRunning())
        work += m_client.Work();
    return work;
}

void Journey::Quit()
{
    if (m_client.IsRunning())
        m_earlierWork += m_client.Work();
    Sight::Forget();
    m_client.Quit();
}

void Journey::Restart(Where where)
{
    Quit();
    Launch(m_scene, where);
}

std::filesystem::path Journey::StageFolder(const Script& stage, std::string_view otherPhone) const
{
    // Each phone's pictures of a stage are its own, so that a stage played on several phones keeps them all.
    return m_options.screenshotFolder / otherPhone / std::filesystem::path(stage.name).filename();
}

void Journey::RunInSecondProcess(const Script& stage, std::string_view otherPhone, Where where)
{
    const bool isOwn = GetWorld().HasOwnServer();
    const std::string server = isOwn ? GetServer().HttpsOrigin() : m_options.serverAddress;
    const std::filesystem::path trusted = isOwn ? GetServer().CertificateFile() : m_options.trustedCertificate;
    const std::string ticks = std::to_string(Time::UtcNow().Ticks());
    if (otherPhone.empty())
        Quit();
    const std::filesystem::path data = otherPhone.empty() ? DataFolder() : DataFolder() / "other-phones" / otherPhone;
    const std::filesystem::path screenshots = StageFolder(stage, otherPhone);
    m_secondLog = screenshots / "client.log";
    Files::Remove(m_secondLog);
    if (!RunSelf({"--journey", stage.name, "--data-dir", data, "--screenshots", screenshots, "--server", server,
                  "--trust", trusted, "--phone-ticks", ticks, "--city", CityOfTheProcess()}))
        Fail(where, fmt::format("The second process failed in {}", stage.name));
    m_secondLog.clear();
}

void Journey::StartInSecondProcess(const Script& stage, std::string_view otherPhone, Where where)
{
    if (m_secondProcess != 0)
        Fail(where, fmt::format("{} still plays in the second process", m_secondStage));
    const bool isOwn = GetWorld().HasOwnServer();
    const std::string server = isOwn ? GetServer().HttpsOrigin() : m_options.serverAddress;
    const std::filesystem::path trusted = isOwn ? GetServer().CertificateFile() : m_options.trustedCertificate;
    const std::filesystem::path screenshots = StageFolder(stage, otherPhone);
    // A log left by an earlier run would be taken for this one's.
    m_secondLog = screenshots / "client.log";
    Files::Remove(m_secondLog);
    m_secondProcess = StartSelf({"--journey", stage.name, "--data-dir", DataFolder() / "other-phones" / otherPhone,
                                 "--screenshots", screenshots, "--server", server, "--trust", trusted, "--phone-ticks",
                                 std::to_string(Time::UtcNow().Ticks()), "--city", CityOfTheProcess()});
    if (m_secondProcess == 0)
        Fail(where, fmt::format("The second process could not start {}", stage.name));
    m_secondStage = stage.name;
}

void Journey::EndSecondProcess(Where where)
{
    const pid_t child = std::exchange(m_secondProcess, 0);
    if (child == 0)
        return;
    // Its server is this process's: the frames go on while it finishes, so that its requests are answered.
    while (HowItEnds(child) == Ending::Running) {
        RunFrames(1, where);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WaitForSelf(child))
        Fail(where, fmt::format("The second process failed in {}", m_secondStage));
    m_secondLog.clear();
}

void Journey::RunFrames(int count, Where where)
{
    RunFramesOf(Runtime::SIMULATED_FRAME_SECONDS, count, where);
}

void Journey::RunFramesOf(double seconds, int count, Where where)
{
    for (int frame = 0; frame < count; ++frame) {
        if (!Workers::WaitUntilIdle(LONGEST_WORK))
            Fail(where, "Work on another thread does not end");
        // The other phone's failure ends the journey now, not once a wait for that phone has run out.
        if (m_secondProcess != 0 && HowItEnds(m_secondProcess) == Ending::Badly)
            Fail(where, fmt::format("The second process failed in {}", m_secondStage));
        GetDevice().GetRuntime().RunFrame(seconds);
        Sight::Forget();
        if (const auto line = m_log.Offence())
            Fail(where, fmt::format("Unexpected in the log: {}", *line));
        for (const auto& [name, watch] : m_frameWatches) {
            if (const auto fault = watch())
                Fail(where, fmt::format("In the frame at {:.1f} s: {}", Time::UnscaledNow(), *fault));
        }
    }
}

void Journey::WatchEveryFrame(std::string name, std::function<std::optional<std::string>()> fault)
{
    m_frameWatches.insert_or_assign(std::move(name), std::move(fault));
}

void Journey::RunSeconds(double seconds, Where where)
{
    RunFrames(FramesIn(seconds), where);
}

void Journey::RunSecondsQuietly(double seconds, Where where)
{
    const double shortFrames = std::min(seconds, LENGTHENS_AFTER_SECONDS);
    RunFramesOf(QUIET_FRAME_SECONDS, FramesIn(shortFrames, QUIET_FRAME_SECONDS), where);
    RunFramesOf(LONG_QUIET_FRAME_SECONDS, FramesIn(seconds - shortFrames, LONG_QUIET_FRAME_SECONDS), where);
}

void Journey::Walk(std::span<const std::pair<double, double>> latitudesAndLongitudes, double metresPerSecond,
                   Where where)
{
    WalkIn(Pace::Usual, latitudesAndLongitudes, metresPerSecond, where);
}

void Journey::WalkQuietly(std::span<const std::pair<double, double>> latitudesAndLongitudes, double metresPerSecond,
                          Where where)
{
    WalkIn(Pace::Quiet, latitudesAndLongitudes, metresPerSecond, where);
}

void Journey::WalkIn(Pace pace, std::span<const std::pair<double, double>> latitudesAndLongitudes,
                     double metresPerSecond, Where where)
{
    DeviceLocation& phone = GetDevice().Location();
    for (const auto [latitude, longitude] : latitudesAndLongitudes) {
        const Task<> walk = phone.WalkTo(latitude, longitude, metresPerSecond);
        Await(
            fmt::format("the phone to walk to {}, {}", latitude, longitude), [&] { return !walk.IsRunning(); }, 1,
            where, pace);
    }
}

void Journey::Jump(double latitude, double longitude)
{
    GetDevice().Location().MoveTo(latitude, longitude);
}

void Journey::TurnCompass(float degrees)
{
    GetDevice().Location().SetHeading(degrees);
}

void Journey::WaitFor(std::string_view what, const Condition& condition, Where where)
{
    Await(what, condition, 1, where, Pace::Settling);
}

void Journey::WaitQuietlyFor(std::string_view what, const Condition& condition, Where where)
{
    Await(what, condition, 1, where, Pace::Quiet);
}

void Journey::WaitForText(std::string_view text, Where where)
{
    Await(
        fmt::format("the text \"{}\"", text), [&] { return Sight::ShowsText(text); }, FRAMES_PER_LOOK, where,
        Pace::Settling);
}

void Journey::WaitForNoText(std::string_view text, Where where)
{
    Await(
        fmt::format("\"{}\" to go", text), [&] { return !Sight::ShowsText(text); }, FRAMES_PER_LOOK, where,
        Pace::Settling);
}

void Journey::WaitForLog(std::string_view text, Where where)
{
    Await(
        fmt::format("\"{}\" in the log", text), [&] { return m_log.Count(text) > 0; }, FRAMES_PER_LOOK, where,
        Pace::Settling);
}

void Journey::Expect(bool holds, std::string_view what, Where where)
{
    if (!holds)
        Fail(where, fmt::format("Expected {}", what));
}

void Journey::Tap(std::string_view target, Where where)
{
    TapAt(WaitForRest(target, &Sight::TapPoint, where), where);
}

void Journey::TapAt(Vector2 point, Where where)
{
    InputFeed::Tap(point);
    DrainInput(where);
}

void Journey::Drag(std::string_view target, Vector2 pixels, double seconds, Where where)
{
    const auto middleOf = [](std::string_view named) {
        const std::optional<Rect> bounds = Sight::Bounds(named);
        return bounds ? std::optional(bounds->Center()) : std::nullopt;
    };
    const Vector2 start = WaitForRest(target, middleOf, where);
    DragAt(start, start + pixels, seconds, where);
}

void Journey::DragAt(Vector2 from, Vector2 to, double seconds, Where where)
{
    InputFeed::TouchDown(from);
    const int steps = std::max(1, FramesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        RunFrames(1, where);
        InputFeed::TouchMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    RunFrames(1, where);
    InputFeed::TouchUp(to);
    DrainInput(where);
}

void Journey::Type(std::string text, Where where)
{
    InputFeed::TypeText(std::move(text));
    DrainInput(where);
}

void Journey::Press(Key key, Where where)
{
    InputFeed::Strike(key);
    DrainInput(where);
}

void Journey::Screenshot(std::string_view name, Where where)
{
    AwaitEarlierToasts(where);
    AwaitStillScreen(where);
    if (const auto faults = Scrutiny::FaultsOnScreen(); !faults.empty())
        Fail(where, fmt::format("Before the picture {}:\n  {}", name, fmt::join(faults, "\n  ")));
    SavePicture(name);
    m_toastsOfLastPicture.clear();
    for (const Ref<Tavro::UIToastView>& toast : Scenes::FindComponents<Tavro::UIToastView>())
        m_toastsOfLastPicture.push_back(toast);
}

void Journey::ScreenshotInMotion(std::string_view name)
{
    SavePicture(name);
}

void Journey::AwaitStillScreen(Where where)
{
    uint64_t digest = Scrutiny::Digest();
    for (int still = 0, frame = 0; still < STILL_FRAMES && frame < FramesIn(LONGEST_SETTLING_SECONDS); ++frame) {
        RunFrames(1, where);
        const uint64_t now = std::exchange(digest, Scrutiny::Digest());
        still = now == digest ? still + 1 : 0;
    }
}

void Journey::AwaitEarlierToasts(Where where)
{
    // A toast lives for seconds: one that an earlier step caused would stand in this picture beside the answer to
    // this step, which it may contradict.
    Await(
        "the toasts of the last picture to go",
        [&] {
            return std::ranges::none_of(m_toastsOfLastPicture, [](const Ref<Object>& toast) { return bool(toast); });
        },
        1, where);
}

void Journey::SavePicture(std::string_view name)
{
    if (!m_options.saveScreenshot)
        return;
    const std::string file = fmt::format("{:02}-{}.png", ++m_screenshots, name);
    m_options.saveScreenshot(m_options.screenshotFolder / file);
}

void Journey::WhenInTheWay(std::string what, Condition shown, std::function<void(Journey&)> answer)
{
    std::erase_if(m_inTheWay, [&](const InTheWay& known) { return known.what == what; });
    m_inTheWay.push_back({std::move(what), std::move(shown), std::move(answer)});
}

void Journey::ClearTheWay(Where where)
{
    while (AnswerWhatIsInTheWay())
        RunFrames(1, where);
}

bool Journey::AnswerWhatIsInTheWay()
{
    if (m_isAnswering)
        return false;
    for (const InTheWay& known : m_inTheWay) {
        if (!known.shown())
            continue;
        m_isAnswering = true;
        try {
            known.answer(*this);
        } catch (...) {
            m_isAnswering = false;
            throw;
        }
        m_isAnswering = false;
        return true;
    }
    return false;
}

void Journey::Await(std::string_view what, const Condition& condition, int framesPerTest, Where where, Pace pace)
{
    double spent = 0;
    double waited = 0; // Since the wait began, or since the last thing in the way was answered.
    double sinceLook = IN_THE_WAY_EVERY_SECONDS;
    double frameSeconds = Runtime::SIMULATED_FRAME_SECONDS;
    while (!condition()) {
        if (spent >= m_patience - SECONDS_EPSILON)
            Fail(where, fmt::format("Waited {} s in vain for {}", m_patience, what));
        const double lookEvery = std::max(IN_THE_WAY_EVERY_SECONDS, IN_THE_WAY_EVERY_FRAMES * frameSeconds);
        if (waited >= IN_THE_WAY_AFTER_SECONDS - SECONDS_EPSILON && sinceLook >= lookEvery - SECONDS_EPSILON) {
            sinceLook = 0;
            if (AnswerWhatIsInTheWay())
                waited = 0;
        }
        // The other phone plays in real time: while it plays alongside, a wait keeps the usual frames, so that its
        // patience gives the other phone as much real time as before the wait settled.
        const bool isQuiet = pace == Pace::Quiet
                             || (pace == Pace::Settling && !m_keepsUsualFrames && m_secondProcess == 0
                                 && waited >= SETTLED_AFTER_SECONDS - SECONDS_EPSILON);
        frameSeconds = pace == Pace::Quiet ? QuietFrameSeconds(waited)
                       : isQuiet           ? QUIET_FRAME_SECONDS
                                           : Runtime::SIMULATED_FRAME_SECONDS;
        RunFramesOf(frameSeconds, framesPerTest, where);
        spent += frameSeconds * framesPerTest;
        waited += frameSeconds * framesPerTest;
        sinceLook += frameSeconds * framesPerTest;
    }
}

Vector2 Journey::WaitForRest(std::string_view target, std::optional<Vector2> (*locate)(std::string_view), Where where)
{
    std::optional<Vector2> point;
    const auto isAtRest = [&] {
        const std::optional<Vector2> before = std::exchange(point, locate(target));
        return before && point && Distance(*before, *point) <= RESTING_PIXELS;
    };
    Await(fmt::format("\"{}\" to be within reach and at rest", target), isAtRest, FRAMES_PER_LOOK, where);
    return *point;
}

void Journey::DrainInput(Where where)
{
    WaitFor("the input to be read", &InputFeed::IsDrained, where);
    RunFrames(1, where);
}

std::string Journey::Report(std::string_view fault)
{
    std::string report = fmt::format("{}\n\nThe log's last lines:\n{}\n", fault, m_log.LastLines(REPORTED_LOG_LINES));
    if (m_client.IsRunning() && m_client.FindWorld()) {
        report += fmt::format("After {:.1f} s. {}", Time::UnscaledNow(), Sight::Describe());
        Guarded([&] {
            report += "Open requests:\n";
            for (const std::string& request : GetWorld().OpenRequests())
                report += fmt::format("  {}\n", request);
            SavePicture("failure");
        });
    }
    if (!m_secondLog.empty()) {
        if (const std::string lines = LastLinesOf(m_secondLog, REPORTED_SECOND_PROCESS_LINES); !lines.empty())
            report += fmt::format("\nThe second process's log ({}) ends:\n{}", m_secondLog.string(), lines);
    }
    return report;
}

} // namespace Sandbox
