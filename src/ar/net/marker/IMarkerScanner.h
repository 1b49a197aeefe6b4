#pragma once

#include "ar/net/marker/ZXingBarcodeParser.h"
#include "engine/object/Event.h"

namespace Veltrix::Ormek {

class IARFrame;

enum class MarkerScannerStatus { Initialized = 0, Running = 1, Paused = 2 };

/// What the SDK's scan flow starts, stops and listens to: a finder of markers in camera frames.
class IMarkerScanner : public virtual Object {
public:
    virtual MarkerScannerStatus Status() const = 0;
    virtual IMarkerParser* MarkerParser() const = 0;
    virtual void Scan() = 0;
    virtual void Stop() = 0;
    virtual void Update(const std::shared_ptr<IARFrame>& frame) = 0;
    virtual void Dispose() = 0;
    std::string ToString() const { return "[ARFrameMarkerScanner]"; }

    /// Once, at the first frame after construction.
    Event<> Ready;
    Event<MarkerScannerStatus> StatusChanged;
    /// On the main thread.
    Event<const ParserResult&> GotResult;
};

} // namespace Veltrix::Ormek
