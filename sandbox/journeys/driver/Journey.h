#pragma once

#include "engine/input/Input.h"
#include "sandbox/Client.h"
#include "sandbox/journeys/driver/LogWatch.h"
#include "sandbox/journeys/driver/Script.h"

#include <filesystem>
#include <future>
#include <map>
#include <span>
#include <utility>

namespace Sandbox {

/// Plays the client as a player does, on the simulated clock. A step that fails throws, and so ends the journey;
/// so does any error line that was not expected. Targets and texts are as in Sight.h.
class Journey {
public:
    using Where = std::source_location;
    using Condition = std::function<bool()>;

    /// A frame of a quiet stretch: ten a second, where the usual frame is a sixtieth. Every frame costs about the
    /// same under the sanitizers, whatever its length.
    static constexpr double QUIET_FRAME_SECONDS = 0.1;
    /// A quiet stretch's frame once it has lasted a minute: a wait of many minutes, such as a beacon's hour, then costs
    /// a tenth as many frames.
    static constexpr double LONG_QUIET_FRAME_SECONDS = 1;

    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path screenshotFolder;   ///< The log goes there too.
        std::string serverAddress;                ///< Empty for a server of its own.
        std::filesystem::path trustedCertificate; ///< Of the server elsewhere.
        int64_t phoneTicks = 0;                   ///< The date to begin at, if not the usual one.
        void (*saveScreenshot)(const std::filesystem::path& file) = nullptr;
    };

    /// Gives the report of a failure, or nothing.
    static std::optional<std::string> Play(const Script& script, const Options& options);

    /// Switches the phone on, so that it can be set up before the launch. The launches do this themselves.
    World& GetWorld();
    Device& GetDevice() { return GetWorld().GetDevice(); }
    /// Outlasts restarts. Throws in a run against another process's server.
    Server& GetServer() { return (m_client.FindWorld() ? *m_client.FindWorld() : GetWorld()).GetServer(); }
    LogWatch& Log() { return m_log; }
    /// The main thread's time inside the engine's frames since the journey began, over restarts too: the steps'
    /// looks at the screen and the log's checks between frames are left out.
    Runtime::FrameWork FrameWork() const;
    const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }
    /// Where RunInSecondProcess has the stage keep its pictures.
    std::filesystem::path StageFolder(const Script& stage, std::string_view otherPhone = {}) const;

    /// Before the launch, turns the tutorials on, as the developers' settings would: the phone's stored game options
    /// say so. A new account then plays the tutorial map first.
    void SwitchTutorialsOn();
    /// Starts the whole client, or one built-in scene.
    void Launch(std::string_view scene = {}, Where where = Where::current());
    /// Ends the client as the phone would. The data folder and the server stay.
    void Quit();
    void Restart(Where where = Where::current());
    /// Plays the stage to its end in another process, against the same server: on this phone once the client
    /// has quit, or on the named other one while it stands still.
    void RunInSecondProcess(const Script& stage, std::string_view otherPhone = {}, Where where = Where::current());
    /// As RunInSecondProcess on the named other phone, while this one plays on, as two phones that must meet do.
    /// EndSecondProcess waits for its end; a journey that ends before then ends it too.
    void StartInSecondProcess(const Script& stage, std::string_view otherPhone, Where where = Where::current());
    void EndSecondProcess(Where where = Where::current());

    void RunFrames(int count = 1, Where where = Where::current());
    void RunSeconds(double seconds, Where where = Where::current());
    /// As RunSeconds, in a quiet stretch's frames (see WaitQuietlyFor).
    void RunSecondsQuietly(double seconds, Where where = Where::current());
    /// `what` names it in the report of a time-out.
    /// Past its first seconds a wait goes on in a quiet stretch's frames (see WaitQuietlyFor), as do WaitForText,
    /// WaitForNoText and WaitForLog, unless a second process plays alongside; the waits of Tap, Drag and Walk keep the
    /// usual frames throughout.
    void WaitFor(std::string_view what, const Condition& condition, Where where = Where::current());
    /// As WaitFor, through a quiet stretch in which only the clock matters, such as a lobby's countdown or a poll
    /// minutes away: its frames are QUIET_FRAME_SECONDS long, as a slower phone's are, and LONG_QUIET_FRAME_SECONDS
    /// past its first minute.
    void WaitQuietlyFor(std::string_view what, const Condition& condition, Where where = Where::current());
    void WaitForText(std::string_view text, Where where = Where::current());
    void WaitForNoText(std::string_view text, Where where = Where::current());
    void WaitForLog(std::string_view text, Where where = Where::current());
    /// Has every wait keep the usual frames throughout, for a journey about motions that a quiet stretch's frames
    /// would pass over, such as a buddy's walk up to an enemy or a drone's shot.
    void KeepUsualFrames() { m_keepsUsualFrames = true; }
    /// How many simulated seconds a wait may take.
    void SetPatience(double seconds) { m_patience = seconds; }
    /// Something that may come over the screen in the middle of a wait, such as a tip shown once. Once a wait has
    /// gone on for a while, or at ClearTheWay, the answer is played whenever `shown` holds, as a player clears
    /// what stands in the way. A later one of the same name replaces it.
    void WhenInTheWay(std::string what, Condition shown, std::function<void(Journey&)> answer);
    /// Answers at once what stands in the way now.
    void ClearTheWay(Where where = Where::current());
    /// From now on, over restarts too, looks after every frame for a fault: one that it finds ends the journey, at the
    /// step that ran the frame. A later watch of the same name replaces it.
    void WatchEveryFrame(std::string name, std::function<std::optional<std::string>()> fault);
    void Expect(bool holds, std::string_view what, Where where = Where::current());

    /// Waits until the target can be reached and has come to rest.
    void Tap(std::string_view target, Where where = Where::current());
    void TapAt(Vector2 point, Where where = Where::current());
    /// From the middle of the target. The finger lifts while it still moves; slow drags fling little.
    void Drag(std::string_view target, Vector2 pixels, double seconds = 0.3, Where where = Where::current());
    void DragAt(Vector2 from, Vector2 to, double seconds = 0.3, Where where = Where::current());
    /// Into the field that has the keyboard.
    void Type(std::string text, Where where = Where::current());
    void Press(Key key, Where where = Where::current());
    void Back(Where where = Where::current()) { Press(Key::Escape, where); }

    // The phone's place and heading, in degrees.

    /// Walks the phone along the path at that speed, a fix every second, and waits until it arrives.
    void Walk(std::span<const std::pair<double, double>> latitudesAndLongitudes, double metresPerSecond,
              Where where = Where::current());
    /// As Walk, in a quiet stretch's frames: for a long walk of which only the distance matters.
    void WalkQuietly(std::span<const std::pair<double, double>> latitudesAndLongitudes, double metresPerSecond,
                     Where where = Where::current());
    /// Puts the phone there at once.
    void Jump(double latitude, double longitude);
    void TurnCompass(float degrees);

    /// Once the screen has come to rest, writes "<number>-<name>.png", if the journey was given a way to save
    /// pictures. Fails on what a player would call wrong in it (Scrutiny.h), picture or not.
    void Screenshot(std::string_view name, Where where = Where::current());
    /// For a step about the movement itself: at once, in mid-motion.
    void ScreenshotInMotion(std::string_view name);

private:
    Journey(const Script& script, const Options& options);

    /// Until nothing on the screen has moved for a moment, or for so long that something must be moving for good.
    void AwaitStillScreen(Where where);
    /// Until the toasts of earlier steps, those that the last picture showed, have gone.
    void AwaitEarlierToasts(Where where);
    void SavePicture(std::string_view name);
    Vector2 WaitForRest(std::string_view target, std::optional<Vector2> (*locate)(std::string_view), Where where);
    void DrainInput(Where where);
    void RunFramesOf(double seconds, int count, Where where);
    /// The frames of a wait: the usual ones, a quiet stretch's, or the usual ones only for its first seconds.
    enum class Pace { Usual, Quiet, Settling };
    void Await(std::string_view what, const Condition& condition, int framesPerTest, Where where,
               Pace pace = Pace::Usual);
    void WalkIn(Pace pace, std::span<const std::pair<double, double>> latitudesAndLongitudes, double metresPerSecond,
                Where where);
    /// True if something stood in the way and was answered.
    bool AnswerWhatIsInTheWay();
    std::string Report(std::string_view fault);

    struct InTheWay {
        std::string what;
        Condition shown;
        std::function<void(Journey&)> answer;
    };

    Options m_options;
    LogWatch m_log;
    Client m_client;
    std::string m_scene;
    double m_patience = 60;
    bool m_keepsUsualFrames = false;
    int m_screenshots = 0;
    std::vector<Ref<Object>> m_toastsOfLastPicture;
    Runtime::FrameWork m_earlierWork; ///< Of the engines that have ended.
    std::vector<InTheWay> m_inTheWay;
    std::map<std::string, std::function<std::optional<std::string>()>> m_frameWatches;
    bool m_isAnswering = false;
    int m_secondProcess = 0; ///< Its process id, while it plays alongside.
    std::string m_secondStage;
    /// Where the other process, while it plays or once it has failed, writes its log.
    std::filesystem::path m_secondLog;
    /// The city's survey, read while the client starts, before its map asks for the first tile.
    std::future<void> m_cityRead;
};

} // namespace Sandbox
