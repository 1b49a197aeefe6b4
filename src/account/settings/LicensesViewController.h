/*
 * Declares a view controller for a text held both whole and as separate lines, with two public
 * steps for moving through it and a page total that reads zero until something sets it.
 */
#pragma once

#include "ui/screens/UIViewController.h"

#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class UIButton;

/// The legal notices of the software the game contains: one long authored text, shown a page of lines at a time.
class LicensesViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<LicensesViewController>& type);

    // A constexpr view of a string literal, so the characters stay valid for the whole run of the
    // program.
    static constexpr std::string_view NO_PAGE_ERROR =
        "You shouldn't be here. Something has gone weirdly wrong and we don't have valid page number for our legal "
        "text.";

    void PageForward();
    void PageBackward();

    int32_t TotalPages() const { return m_totalNumPages; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}
    void SplitLines();
    void ShowPage(int32_t firstLine);

    Ref<Nerin::UITextView> m_licenseText;
    std::string m_totalLicensesString;
    // Fifty is a default held per object, not a constant, so page arithmetic has to read this
    // field.
    int32_t m_pageLineCount = 50;
    Ref<Nerin::UITextView> m_pageText;
    Ref<UIButton> m_backButton;
    Ref<UIButton> m_forwardButton;
    Ref<ScrollRect> m_scrollRect;
    std::vector<std::string> m_lines;
    int32_t m_currentLineNumber = 0;
    int32_t m_totalNumPages = 0;
};

} // namespace Tavro
