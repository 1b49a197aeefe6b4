/*
 * Tells the player of a failed download with one error toast, which also shows during the FTUE and
 * falls back to a built-in English sentence.
 */
#include "assets/delivery/DownloadFailures.h"

#include "core/localization/StringExtensions.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"

namespace Tavro {

namespace {

constexpr const char* TEXT_ID = "ID_ASSET_DOWNLOAD_FAILED";
/// The texts are downloads too, and may not have arrived either.
constexpr const char* UNTRANSLATED_TEXT = "The game's content could not be downloaded. Please check your connection.";

} // namespace

void DownloadFailures::TellPlayer(SignalBus& signalBus)
{
    const std::string text = Localized(TEXT_ID);
    // Either an empty text or the bare ID counts as a missing translation, so the player does not
    // get to see the ID.
    signalBus.Fire(ShowUIToastSignal{.Message = text.empty() || text == TEXT_ID ? UNTRANSLATED_TEXT : text,
                                     .Type = UIToastType::Error,
                                     .ShowDuringFTUE = true});
}

} // namespace Tavro
