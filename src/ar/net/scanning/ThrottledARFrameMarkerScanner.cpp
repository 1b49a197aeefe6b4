/*
 * Passes camera images from the session's frame event to a marker parser and raises the parsed
 * result from a later frame update. Update grabs the luminance plane into a single slot, and
 * DecodeOnce expands it to 32-bit pixels and parses it, either on the background thread or inside
 * Update, depending on the settings. Two atomic flags hand the data over: _parserPixelAvailable
 * marks a filled slot and _hasResult a finished result. Scan starts the work, Stop joins the
 * thread, and Dispose stops before it releases anything.
 */
#include "ar/net/scanning/ThrottledARFrameMarkerScanner.h"

#include "ar/sdk/IARNetworking.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"

#include <cmath>

namespace Tavro::QRScanning {

using namespace Veltrix::Ormek;

namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

} // namespace

ThrottledARFrameMarkerScanner::ThrottledARFrameMarkerScanner(Ref<IARNetworking> networking,
                                                             std::optional<MarkerScannerSettings> settings,
                                                             std::shared_ptr<IMarkerParser> parser)
    : _arSession(networking ? networking->ARSession() : nullptr)
    , m_networking(networking)
    , m_markerParser(std::move(parser))
    , _settings(settings.value_or(MarkerScannerSettings{}))
{
    // The default parser is made here rather than in the initializer list because _settings is
    // declared after m_markerParser and so is initialized later.
    if (!m_markerParser)
        m_markerParser = std::make_shared<ZXingBarcodeParser>(_settings);
    // Attached before any Scan, since Update raises Ready even while the scanner is not running.
    Attach();
    SetStatus(MarkerScannerStatus::Initialized);
}

ThrottledARFrameMarkerScanner::~ThrottledARFrameMarkerScanner()
{
    if (!m_isDisposed) {
        LogError("ARFrameMarkerScanner should be destroyed by an explicit call to Destroy().");
        // Dispose joins the thread through Stop; destroying a std::thread that is still joinable
        // would terminate the process.
        Dispose();
    }
}

void ThrottledARFrameMarkerScanner::SetStatus(MarkerScannerStatus status)
{
    // Stored before the event is raised, so a handler that asks Status() already sees the new
    // value.
    _status.store(status, std::memory_order_release);
    StatusChanged.RaiseGuarded(status);
}

void ThrottledARFrameMarkerScanner::Attach()
{
    // Makes repeated calls harmless, so the constructor and Scan can both attach without a double
    // subscription. Without a session, frames arrive only through direct calls to Update.
    if (m_isAttached || !_arSession)
        return;
    _arSession->FrameUpdated += {this, &ThrottledARFrameMarkerScanner::OnFrameUpdated};
    m_isAttached = true;
}

void ThrottledARFrameMarkerScanner::Detach()
{
    if (m_isAttached && _arSession)
        _arSession->FrameUpdated -= {this, &ThrottledARFrameMarkerScanner::OnFrameUpdated};
    m_isAttached = false;
}

void ThrottledARFrameMarkerScanner::Scan()
{
    if (Status() == MarkerScannerStatus::Running) {
        LogInfo("This ARFrameMarkerScanner is already running.");
        return;
    }
    if (_settings.ScannerBackgroundThread) {
        // A thread that ended by itself after a result is still joinable, and assigning over it
        // would terminate the process, so it is joined first.
        if (_codeScannerThread.joinable()) {
            _decodeInterrupted.store(true, std::memory_order_release);
            m_wake.notify_all();
            _codeScannerThread.join();
        }
        m_busy.reset();
        // Must be cleared before the thread starts, or DecodeLoop would leave at its first check.
        _decodeInterrupted.store(false, std::memory_order_release);
        m_isThreadDone = false;
        // An image grabbed after the previous thread ended may still fill the slot, and the new
        // thread will decode it.
        if (_parserPixelAvailable.load(std::memory_order_acquire))
            m_busy.emplace();
        _codeScannerThread = std::thread([this] { DecodeLoop(); });
    }
    LogInfo("ARFrameMarkerScanner started.");
    SetStatus(MarkerScannerStatus::Running);
    Attach();
}

void ThrottledARFrameMarkerScanner::Stop()
{
    LogInfo("ARFrameMarkerScanner stopped.");
    if (_codeScannerThread.joinable()) {
        _decodeInterrupted.store(true, std::memory_order_release);
        m_wake.notify_all();
        _codeScannerThread.join();
    }
    m_isThreadDone = true;
    m_busy.reset();
    SetStatus(MarkerScannerStatus::Paused);
    Detach();
}

void ThrottledARFrameMarkerScanner::Dispose()
{
    if (m_isDisposed)
        return;
    // Comes first because the thread reads the pixels and the parser, which are released below.
    Stop();
    m_isDisposed = true;
    m_result.reset();
    _hasResult.store(false, std::memory_order_release);
    _parserPixelAvailable.store(false, std::memory_order_release);
    m_busy.reset();
    _rawPixels = nullptr;
    m_markerParser = nullptr;
    m_networking = nullptr;
    Ready.Clear();
    StatusChanged.Clear();
    GotResult.Clear();
}

void ThrottledARFrameMarkerScanner::OnFrameUpdated(const std::shared_ptr<IARFrame>& frame)
{
    Update(frame);
}

void ThrottledARFrameMarkerScanner::Update(const std::shared_ptr<IARFrame>& frame)
{
    // Ready fires once per registration: its handlers are cleared after the first frame that
    // raises them.
    if (Ready.Count() > 0) {
        Ready.RaiseGuarded();
        Ready.Clear();
    }
    if (Status() != MarkerScannerStatus::Running)
        return;
    if (_hasResult.load(std::memory_order_acquire)) {
        // The result is moved out and both flags are reset before GotResult is raised, so a
        // handler can call Stop or Scan on settled state. The status stays Running, so a new
        // background scan needs Stop before Scan.
        const ParserResult result = std::move(*m_result);
        m_result.reset();
        _hasResult.store(false, std::memory_order_release);
        _parserPixelAvailable.store(false, std::memory_order_release);
        m_isThreadDone = true;
        GotResult.RaiseGuarded(result);
        return;
    }
    const int64_t frameCount = Time::FrameCount();
    // After a pass at frame 12, frames 13 to 16 return here and frame 17 goes on. The count is
    // updated even when no image turns out to be available.
    if (frameCount - _frameCountAtLastScan < NUM_FRAMES_PER_PARSE)
        return;
    _frameCountAtLastScan = frameCount;

    if (!_parserPixelAvailable.load(std::memory_order_acquire)) {
        const ARImageBuffer* image = frame ? frame->CapturedImageBuffer() : nullptr;
        if (!image || image->Planes.empty() || !image->Planes[0].Pixels)
            return;
        const ARImagePlane& luminance = image->Planes[0];
        const std::shared_ptr<IARCamera> camera = frame->Camera();
        const Vector2Int resolution =
            camera ? camera->CPUImageResolution() : Vector2Int{luminance.Width, luminance.Height};
        _arCamera = camera;
        const Ref<IMultipeerNetworking> multipeer = m_networking ? m_networking->Networking() : nullptr;
        const ICoordinatedClock* clock = multipeer ? multipeer->CoordinatedClock() : nullptr;
        _timestamp = clock ? static_cast<double>(clock->CurrentCorrectedTime()) : 0;
        _rawPixels = luminance.Pixels;
        // Limited to the plane's own size, so a camera reporting a larger resolution does not
        // widen the area that is read.
        _rawWidth = std::min(resolution.x, luminance.Width);
        _rawHeight = std::min(resolution.y, luminance.Height);
        // Rows may be padded, so the stride can exceed the width; a stride of zero or less is
        // taken as tightly packed rows.
        _rawStride = luminance.RowStride > 0 ? luminance.RowStride : luminance.Width;
        if (_settings.ScannerBackgroundThread && !m_isThreadDone)
            m_busy.emplace();
        // The release store publishes the image fields written above to the thread that reads the
        // flag with acquire. While it is set, Update leaves those fields alone.
        _parserPixelAvailable.store(true, std::memory_order_release);
        m_wake.notify_all();
    }
    if (_settings.ScannerBackgroundThread)
        return;
    const float now = Time::RealtimeSinceStartup();
    // When the interval has not passed, the image stays in the slot and a later pass decodes it
    // instead of grabbing a newer one.
    if (now - _mainThreadLastDecode > _settings.ScannerDecodeInterval) {
        if (!DecodeOnce())
            LogError("The marker could not be decoded");
        _mainThreadLastDecode = now;
    }
}

void ThrottledARFrameMarkerScanner::DecodeLoop()
{
    while (!_decodeInterrupted.load(std::memory_order_acquire) && !_hasResult.load(std::memory_order_acquire)) {
        // The thread starts before Scan sets the status to Running, so it may wait here at first.
        if (Status() != MarkerScannerStatus::Running || !_parserPixelAvailable.load(std::memory_order_acquire)) {
            SleepInterval();
            continue;
        }
        if (!DecodeOnce())
            LogError("The marker could not be decoded");
        // After a result the thread ends; a new one starts with the next Scan.
        if (_hasResult.load(std::memory_order_acquire)) {
            SleepInterval();
            return;
        }
    }
}

void ThrottledARFrameMarkerScanner::SleepInterval()
{
    // The setting is in seconds: 0.25 gives a wait of 250 ms.
    const auto interval =
        std::chrono::milliseconds(static_cast<int64_t>(std::floor(_settings.ScannerDecodeInterval * 1000)));
    std::unique_lock guard(m_sleepLock);
    m_wake.wait_for(guard, interval, [&] { return _decodeInterrupted.load(std::memory_order_acquire); });
}

bool ThrottledARFrameMarkerScanner::DecodeOnce()
{
    bool decoded = true;
    const size_t count = static_cast<size_t>(_rawWidth) * static_cast<size_t>(_rawHeight);
    if (_cachedPixelBuffer.size() != count)
        _cachedPixelBuffer.assign(count, 0);
    for (int y = 0; y < _rawHeight; ++y) {
        // Input rows advance by the stride and output rows by the width, which drops any padding.
        // A luminance of 0x40 becomes the opaque grey 0xFF404040.
        const uint8_t* row = _rawPixels->data() + static_cast<size_t>(y) * static_cast<size_t>(_rawStride);
        uint32_t* out = _cachedPixelBuffer.data() + static_cast<size_t>(y) * static_cast<size_t>(_rawWidth);
        for (int x = 0; x < _rawWidth; ++x)
            out[x] = OPAQUE | uint32_t{row[x]} << 16 | uint32_t{row[x]} << 8 | row[x];
    }
    try {
        // An empty result means no marker was found and still counts as decoded; only an exception
        // makes the method return false.
        if (std::optional<ParserResult> result = m_markerParser->Decode(_cachedPixelBuffer, _rawWidth, _rawHeight)) {
            result->ARCamera = _arCamera;
            result->Timestamp = _timestamp;
            const float flip = static_cast<float>(std::min(_rawWidth, _rawHeight));
            for (Vector2& point : result->DetectedPoints)
                point.y = flip - point.y;
            m_result = std::move(result);
            // Set only after m_result is complete, because Update moves the result out as soon as
            // it sees the flag.
            _hasResult.store(true, std::memory_order_release);
        }
    } catch (const std::exception& error) {
        LogException(error);
        decoded = false;
    }
    // Reset before the slot is freed, since Update may fill m_busy again once it sees the flag
    // cleared.
    m_busy.reset();
    _parserPixelAvailable.store(false, std::memory_order_release);
    return decoded;
}

} // namespace Tavro::QRScanning
