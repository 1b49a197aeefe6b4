/*
 * Reads the command line into one Arguments value, from which Run picks a single mode: listing
 * journeys, serving, playing a journey, or playing in a window. Serving and the window share
 * RunInRealTime, which paces frames until a signal, a quit request or its callback ends it.
 * Failures travel as exceptions up to main, which prints them and gives a failing exit code.
 */
#include "app/FramePacer.h"
#include "app/Window.h"
#include "app/drawing/ScreenPainter.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Time.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/tiles/CityTile.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <random>

namespace Host {

namespace {

constexpr std::string_view DEFAULT_JOURNEY = "first-launch";
constexpr int DEFAULT_FRAME_RATE = 60;

struct Arguments {
    bool lists = false;
    bool serves = false;
    uint16_t port = 0;
    std::string journey;
    std::string scene;
    std::string server;
    std::string city;
    Files::Path trust;
    int64_t phoneTicks = 0;
    Files::Path screenshots;
    Files::Path data;
};

// A signal handler may portably write little more than this type; the frame loop reads it between
// frames.
volatile std::sig_atomic_t s_isInterrupted = 0;

// The options are bound to the fields by reference, so `arguments` has to live until the parse is
// over.
void Declare(CLI::App& app, Arguments& arguments)
{
    auto* list = app.add_flag("--list", arguments.lists, "List the journeys");
    auto* journey = app.add_option("--journey", arguments.journey, "Play a journey, with no window")->type_name("NAME");
    auto* scene = app.add_option("--scene", arguments.scene, "Open one built-in scene")->type_name("NAME");
    app.add_option("--screenshots", arguments.screenshots, "Where a journey's pictures and log go")->type_name("DIR");
    app.add_option("--data-dir", arguments.data, "The phone's and the server's storage")->type_name("DIR");
    auto* serve = app.add_flag("--serve", arguments.serves, "Run only the server, for clients started with --server");
    app.add_option("--port", arguments.port, "The HTTPS port to serve on, which clients join; a free one by default")
        ->type_name("PORT")
        ->needs(serve);
    auto* server = app.add_option("--server", arguments.server, "Join a running server")->type_name("ADDRESS");
    app.add_option("--trust", arguments.trust, "The certificate that the joined server wrote")
        ->type_name("FILE")
        ->needs(server);
    // Together with the line above, this makes the two options need each other. It comes after
    // --trust is declared because get_option looks it up by name.
    server->needs(app.get_option("--trust"));
    app.add_option("--city", arguments.city,
                   fmt::format("The real city on the map, by the name of its survey's folder: {} by default",
                               Sandbox::Tiles::City::DEFAULT_NAME))
        ->type_name("NAME");
    // An empty group keeps the option out of the help text.
    app.add_option("--phone-ticks", arguments.phoneTicks, "A journey hands its clock on to a second process")
        ->group("");
    // --journey and --server may still go together: PlayJourney passes the address on, so a
    // journey can run against a server that is already up.
    serve->excludes(list, journey, scene, server);
    journey->excludes(list, scene);
}

/// What is not sent elsewhere lies in the build's folder.
Files::Path InBuildFolder(const Files::Path& name)
{
    // The link leads to the running program, and two parents up is the folder above the one that
    // holds it: /build/bin/program gives /build/name. It does not depend on the working folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

Files::Path Absolute(const Files::Path& given)
{
    // An empty path stays empty, so "not given" can still be told from a real path later on.
    return given.empty() ? given : std::filesystem::absolute(given);
}

Files::Path GivenOrKept(const Files::Path& given, const Files::Path& name)
{
    return given.empty() ? InBuildFolder(name) : std::filesystem::absolute(given);
}

/// Only a folder of the host's own is ever emptied.
Files::Path GivenOrFresh(const Files::Path& given, const Files::Path& name)
{
    if (given.empty())
        Files::RemoveAll(InBuildFolder(name));
    return GivenOrKept(given, name);
}

Runtime::Options RealTime()
{
    // A new seed is drawn for each run, so runs in real time differ from one another.
    return {.isSimulated = false, .seed = std::random_device()()};
}

int ListJourneys()
{
    for (const Sandbox::Script* script : Sandbox::Script::All())
        fmt::print("{:<24}{}\n", script->name, script->summary);
    return EXIT_SUCCESS;
}

int PlayJourney(std::string_view name, const Arguments& arguments)
{
    const Sandbox::Script* script = Sandbox::Script::Find(name);
    // Thrown before any folder is touched, so a mistyped name empties nothing.
    if (!script)
        throw ArgumentError("No journey is named '{}'; --list names them", name);

    // Each journey has a folder of its own, as journeys/first-launch/data, so a fresh start for
    // one leaves the results of the others alone.
    const Files::Path folder = Files::Path("journeys") / script->name;
    // Filling in these options already empties the default folders, so it has to come before Play,
    // which works with them.
    const Sandbox::Journey::Options options{.dataFolder = GivenOrFresh(arguments.data, folder / "data"),
                                            .screenshotFolder =
                                                GivenOrFresh(arguments.screenshots, folder / "screenshots"),
                                            .serverAddress = arguments.server,
                                            .trustedCertificate = Absolute(arguments.trust),
                                            .phoneTicks = arguments.phoneTicks,
                                            .saveScreenshot = &SaveScreenshot};
    const std::optional<std::string> failure = Sandbox::Journey::Play(*script, options);
    if (failure)
        fmt::print(stderr, "{}\n", *failure);
    // A folder that was named in full is shown in full; the build's own is shown from here.
    const bool isGivenInFull = arguments.screenshots.is_absolute();
    fmt::print(
        "{} {}. Screenshots and log: {}\n", name, failure ? "FAILED" : "passed",
        (isGivenInFull ? options.screenshotFolder : std::filesystem::proximate(options.screenshotFolder)).string());
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

/// Runs frames on the machine's clock for as long as `afterFrame` gives true, and sleeps between them.
void RunInRealTime(Runtime& runtime, const std::function<bool()>& afterFrame)
{
    // The handler only sets the flag. The frame under way is finished and the loop returns
    // normally, so the callers' destructors still run on Ctrl+C.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { s_isInterrupted = 1; });

    FramePacer pacer;
    // At least one frame runs, even if a quit is already asked for. The rate is read anew each
    // time, so a change of target takes effect with the next frame; a target of zero or less means
    // the default.
    do {
        const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : DEFAULT_FRAME_RATE;
        runtime.RunFrame(pacer.WaitForFrame(rate));
    } while (!s_isInterrupted && !Application::IsQuitRequested() && afterFrame());
}

int Serve(const Arguments& arguments)
{
    // Made before the server and so destroyed after it.
    Runtime runtime(RealTime());
    const Sandbox::Server server(GivenOrKept(arguments.data, "served") / "server", arguments.port);
    fmt::print("Serving until Ctrl+C. Join with: --server {} --trust {} --data-dir <one for each player>\n",
               server.HttpsOrigin(), server.CertificateFile().string());
    // Output to a pipe is held in a buffer, and whoever waits for this line there would not see it
    // while the loop runs.
    std::fflush(stdout);
    RunInRealTime(runtime, [] { return true; });
    return EXIT_SUCCESS;
}

int PlayInWindow(const Arguments& arguments)
{
    Sandbox::Client client(
        {GivenOrKept(arguments.data, "data"), arguments.server, RealTime(), Absolute(arguments.trust)});
    client.Launch(arguments.scene);
    // Only a warning: play goes on without saving.
    if (const auto& problem = client.GetWorld().GetDevice().StorageProblem())
        fmt::print(stderr, "Nothing will be saved: the data folder cannot be written. {}\n", *problem);
    // Declared after the client, so the window closes before the client is taken down.
    Window window({Screen::Width(), Screen::Height()});
    ScreenPainter painter;
    RunInRealTime(client.GetRuntime(), [&] {
        // Drawing is most of a frame's work, so a picture that would not change is not drawn again.
        if (const Texture* picture = painter.PaintIfChanged())
            window.Show(*picture);
        return window.PumpInput();
    });
    return EXIT_SUCCESS;
}

// The order of the checks is the order of precedence: --list wins over the rest, and a window is
// opened only when neither serving nor a journey was asked for.
int Run(const Arguments& arguments)
{
    // Before any world is made: the phone starts in the middle of the city.
    if (!arguments.city.empty())
        Sandbox::Tiles::City::Choose(arguments.city);
    if (arguments.lists)
        return ListJourneys();
    if (arguments.serves)
        return Serve(arguments);
    if (!arguments.journey.empty())
        return PlayJourney(arguments.journey, arguments);
    if (Window::HasDisplay())
        return PlayInWindow(arguments);
    // A scene that was asked for by name is refused here rather than quietly replaced by the
    // default journey below.
    if (!arguments.scene.empty())
        throw ArgumentError("--scene needs a display");
    fmt::print("There is no display, so the journey {} is played instead.\n", DEFAULT_JOURNEY);
    return PlayJourney(DEFAULT_JOURNEY, arguments);
}

} // namespace

} // namespace Host

int main(int count, char** words)
{
    CLI::App app("Plays Corvane against the sandbox, in a window: the mouse is the finger, Escape the back key.",
                 "corvane");
    Host::Arguments arguments;
    Host::Declare(app, arguments);
    // On --help or a bad option this macro returns from main by itself with CLI11's exit code, so
    // nothing below it runs.
    CLI11_PARSE(app, count, words);
    // Set before Run, so the painter is in place before any mode starts its first frame.
    Engine::Screen::SetCapturePainter(&Host::CaptureScreen);
    try {
        return Host::Run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvane: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
