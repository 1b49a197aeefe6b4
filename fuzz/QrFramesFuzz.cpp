#include "social/friends/ProfileQRScanViewController.h"
#include "social/friends/camera/UIBarcodeScanner.h"

#include <algorithm>
#include <cstdlib>
#include <string>

// A QR code as a player's screen shows it, seen by the camera with some of its pixels spoiled: the first byte says how
// many of the next bytes are the code's text (printable, at most 40), and every two bytes after it turn one pixel the
// other way. An unspoiled code reads back as its text; a spoiled one reads as some text or as none, never worse.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int SIDE = 160;
    constexpr size_t MAX_TEXT = 40;
    constexpr uint32_t BLACK = 0xFF000000u;
    constexpr uint32_t WHITE = 0xFFFFFFFFu;
    if (size == 0)
        return 0;
    const size_t length = std::min<size_t>({data[0], size - 1, MAX_TEXT});
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>(' ' + data[1 + i] % 95));
    if (text.empty())
        return 0;
    std::vector<uint32_t> pixels = Tavro::ProfileQRScanViewController::EncodeTextToArray(text, SIDE, SIDE);
    const uint8_t* spoil = data + 1 + length;
    const size_t spoiled = (size - 1 - length) / 2;
    for (size_t i = 0; i < spoiled; ++i) {
        const size_t at = (size_t(spoil[2 * i]) << 8 | spoil[2 * i + 1]) * 7 % pixels.size();
        pixels[at] = pixels[at] == BLACK ? WHITE : BLACK;
    }
    const std::optional<Tavro::ScannedBarcode> read = Tavro::DecodeBarcode(pixels, SIDE, SIDE);
    if (spoiled == 0 && (!read || read->Format != Tavro::BarcodeFormat::QRCode || read->Text != text))
        std::abort();
    return 0;
}
