/*
 * Shows a long licence text page by page. Loading splits the text into lines and counts the pages,
 * and the two buttons then move the first visible line by one page length. ShowPage derives the
 * page number and button states from that line and rebuilds the text.
 */
#include "account/settings/LicensesViewController.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

#include <algorithm>

namespace Tavro {

void LicensesViewController::Describe(TypeBuilder<LicensesViewController>& type)
{
    using Self = LicensesViewController;
    type.Field<&Self::m_licenseText>()
        .Field<&Self::m_totalLicensesString>(Optional)
        .Field<&Self::m_pageLineCount>(Optional)
        .Field<&Self::m_pageText>()
        .Field<&Self::m_backButton>()
        .Field<&Self::m_forwardButton>()
        .Field<&Self::m_scrollRect>()
        .Method<&Self::PageForward>()
        .Method<&Self::PageBackward>();
}

void LicensesViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_forwardButton->OnTap() += {this, &LicensesViewController::PageForward};
    m_backButton->OnTap() += {this, &LicensesViewController::PageBackward};
    SplitLines();
    PageBackward();
}

void LicensesViewController::ViewWillUnload()
{
    m_forwardButton->OnTap() -= {this, &LicensesViewController::PageForward};
    m_backButton->OnTap() -= {this, &LicensesViewController::PageBackward};
    UIViewController::ViewWillUnload();
}

void LicensesViewController::SplitLines()
{
    // Cleared so that loading the screen again does not append the text a second time.
    m_lines.clear();
    std::string_view rest = m_totalLicensesString;
    // A line ends at a line break, and a last line break starts no empty line.
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Windows line breaks lose their carriage return too: "a\r\n\r\nb\n" gives "a", an empty
        // line and "b".
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        m_lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // The division rounds up: 101 lines at 50 a page give 150 / 50 = 3 pages. A page length below
    // 1 gives no pages and avoids dividing by zero.
    m_totalNumPages =
        m_pageLineCount < 1 ? 0 : static_cast<int32_t>((std::ssize(m_lines) + m_pageLineCount - 1) / m_pageLineCount);
}

void LicensesViewController::PageForward()
{
    m_currentLineNumber += m_pageLineCount;
    ShowPage(m_currentLineNumber);
}

void LicensesViewController::PageBackward()
{
    m_currentLineNumber = std::max(m_currentLineNumber - m_pageLineCount, 0);
    ShowPage(m_currentLineNumber);
}

void LicensesViewController::ShowPage(int32_t firstLine)
{
    if (m_totalNumPages < 1 || m_pageLineCount < 1) {
        LogError("{}", NO_PAGE_ERROR);
    } else {
        const int32_t page = (m_pageLineCount + m_currentLineNumber) / m_pageLineCount;
        m_backButton->SetDisabled(page < 2);
        m_forwardButton->SetDisabled(page >= m_totalNumPages);
        m_pageText->SetText(Text::Format("{0}/{1}", page, m_totalNumPages));
    }
    std::string text;
    // The 64-bit count keeps the sum with firstLine from overflowing. The second bound in the loop
    // ends a short last page at the final line.
    const auto count = static_cast<int64_t>(std::max(m_pageLineCount, 0));
    for (int64_t line = std::max(firstLine, 0); line < firstLine + count && line < std::ssize(m_lines); ++line)
        text += m_lines[static_cast<size_t>(line)] + "\n";
    m_licenseText->SetText(std::move(text));
    // Set on each page change, so a new page does not inherit the scroll offset of the previous
    // one.
    m_scrollRect->SetNormalizedPosition(Axis::Vertical, 1);
}

} // namespace Tavro
