#pragma once

#include "ar/net/marker/IMarkerScanner.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Workers.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Veltrix::Ormek {
class IARNetworking;
class IARSession;
} // namespace Veltrix::Ormek

namespace Tavro::QRScanning {

using Veltrix::Ormek::MarkerScannerSettings;
using Veltrix::Ormek::MarkerScannerStatus;
using Veltrix::Ormek::ParserResult;

/// Finds a QR marker in the AR camera's frames: grabs an image at most once every five frames, decodes it on a
/// thread of its own, and hands the result back on the main thread.
class ThrottledARFrameMarkerScanner final : public Veltrix::Ormek::IMarkerScanner {
public:
    static constexpr int NUM_FRAMES_PER_PARSE = 5;

    /// Without settings, the defaults; without a parser, a QR reader made from the settings.
    explicit ThrottledARFrameMarkerScanner(Ref<Veltrix::Ormek::IARNetworking> networking,
                                           std::optional<MarkerScannerSettings> settings = std::nullopt,
                                           std::shared_ptr<Veltrix::Ormek::IMarkerParser> parser = nullptr);
    /// Logs when it was not disposed.
    ~ThrottledARFrameMarkerScanner() override;

    MarkerScannerStatus Status() const override { return _status.load(std::memory_order_acquire); }
    Veltrix::Ormek::IMarkerParser* MarkerParser() const override { return m_markerParser.get(); }
    void Scan() override;
    /// Returns once no decode runs.
    void Stop() override;
    void Update(const std::shared_ptr<Veltrix::Ormek::IARFrame>& frame) override;
    void Dispose() override;

private:
    void SetStatus(MarkerScannerStatus status);
    void OnFrameUpdated(const std::shared_ptr<Veltrix::Ormek::IARFrame>& frame);
    void Attach();
    void Detach();
    void DecodeLoop();
    /// Takes the waiting image; false when the parser threw.
    bool DecodeOnce();
    void SleepInterval();

    Ref<Veltrix::Ormek::IARSession> _arSession;
    Ref<Veltrix::Ormek::IARNetworking> m_networking; ///< whose clock stamps each grab
    std::shared_ptr<const Veltrix::Ormek::IARCamera> _arCamera;
    double _timestamp = 0;
    /// The frame's luminance plane, kept alive rather than copied until its decode has ended.
    std::shared_ptr<const Engine::Bytes> _rawPixels;
    int _rawWidth = 0;
    int _rawHeight = 0;
    int _rawStride = 0;

    std::optional<ParserResult> m_result;
    std::atomic<bool> _hasResult{false};
    std::atomic<bool> _parserPixelAvailable{false};
    std::atomic<bool> _decodeInterrupted{true};
    std::atomic<MarkerScannerStatus> _status{MarkerScannerStatus::Initialized};
    float _mainThreadLastDecode = 0;
    std::thread _codeScannerThread;
    std::mutex m_sleepLock;
    std::condition_variable m_wake;

    std::shared_ptr<Veltrix::Ormek::IMarkerParser> m_markerParser;
    MarkerScannerSettings _settings;
    int64_t _frameCountAtLastScan = 0;
    /// Reused while the image size stays.
    std::vector<uint32_t> _cachedPixelBuffer;
    bool m_isAttached = false;
    /// The decoding thread ends after its result: images grabbed after it wait for the next Scan.
    bool m_isThreadDone = true;
    bool m_isDisposed = false;
    /// Holds a simulated clock while a grabbed image waits for its decode.
    std::optional<Engine::BusyScope> m_busy;
};

} // namespace Tavro::QRScanning
