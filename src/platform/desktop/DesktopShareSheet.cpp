/*
 * A share is recorded, its text goes to the clipboard and a modal notice repeats it. The notice
 * words and measures its rows once, when it is built, and leaves their places open. `Items` then
 * sets copies of them into a panel centred in the safe area, so the layout follows the screen it
 * is given.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <SDL_clipboard.h>

#include "platform/desktop/OverlayStack.h"

namespace platform {
namespace {

using engine::Color;
using engine::Rect;

constexpr float kWidth = 460, kPadding = 26, kGap = 14, kButtonHeight = 56;
constexpr Color kScrim = Color::Hex(0x000000, 0.6f), kPaper = Color::Hex(0xF7F8FA);
constexpr Color kInk = Color::Hex(0x1C2331), kFaintInk = Color::Hex(0x4A5466), kAccent = Color::Hex(0x15694A);

std::string Say(const std::string& key) {
    // The words are fetched while the notice is built, so one that is already open keeps its
    // language. Calling an empty `Translate` would throw, hence the test.
    return DesktopShareSheet::Translate ? DesktopShareSheet::Translate(key) : key;
}

/// The text with every web address on a line of its own, so that an address is never broken and keeps its
/// left-to-right order in a right-to-left language.
std::string AddressesOnTheirOwnLines(const std::string& text) {
    std::string shown;
    bool afterAddress = false;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = std::string_view(text).substr(start, end - start);
        const bool address = word.find("://") != std::string_view::npos;
        if (start > 0) shown += address || afterAddress ? '\n' : ' ';
        shown += word;
        afterAddress = address;
        start = end + 1;
    }
    return shown;
}

/// A line of the notice, as high as its text needs. Its place comes later.
OverlayItem Row(std::string name, std::string text, float size, bool bold, Color ink) {
    OverlayItem row{.Name = std::move(name), .Text = std::move(text), .Ink = ink};
    row.Style.Size = size;
    row.Style.Bold = bold;
    row.Area.width = kWidth - 2 * kPadding;
    // The text wraps at 460 - 2 * 26 = 408, so the width must be set before this.
    row.Area.height = engine::TextLayout::Make(row.Text, row.Style, row.Area.width)->Size().y;
    return row;
}

class ShareNotice : public Overlay {
public:
    explicit ShareNotice(const ShareRequest& request) : Overlay(Kind::Modal) {
        rows_.push_back(Row("ShareTitle", Say("<SHARE_COPIED>"), 26, true, kInk));
        rows_.push_back(Row("ShareText", AddressesOnTheirOwnLines(request.Text), 18, false, kInk));
        if (!request.File.empty()) {
            rows_.push_back(Row("ShareFileLabel", Say("<SHARE_PICTURE>"), 16, true, kFaintInk));
            rows_.push_back(Row("ShareFile", request.File.string(), 16, false, kFaintInk));
        }
        OverlayItem& button = rows_.emplace_back(Row("ShareOk", Say("<OK>"), 22, true, Color{}));
        button.Area.height = kButtonHeight;
        button.Fill = kAccent;
        button.Radius = kButtonHeight / 2;
        button.OnTap = [this] { Close(); };
    }

    std::vector<OverlayItem> Items(const Rect& screen, const Rect& safe) override {
        // Each row brings a gap, one more than lies between the rows, so one is taken off here:
        // three rows add 52 - 14 + 42 = 80 to their own heights.
        float height = 2 * kPadding - kGap;
        for (const OverlayItem& row : rows_) height += row.Area.height + kGap;
        const Rect panel{safe.Center().x - kWidth / 2, safe.Center().y - height / 2, kWidth, height};

        std::vector<OverlayItem> items{{.Area = screen, .Fill = kScrim},
                                       {.Name = "ShareNotice", .Area = panel, .Fill = kPaper, .Radius = 24}};
        // Upwards is positive, so the rows are stacked from the panel's upper edge down.
        float top = panel.Max().y - kPadding;
        for (OverlayItem row : rows_) {
            row.Area.x = panel.x + kPadding;
            row.Area.y = top - row.Area.height;
            top = row.Area.y - kGap;
            items.push_back(std::move(row));
        }
        return items;
    }

    void OnBack() override { Close(); }

private:
    std::vector<OverlayItem> rows_;
};

}  // namespace

void DesktopShareSheet::Open(const ShareRequest& request) {
    // Leaves before anything is recorded, so a failed share has no entry in `Requests`.
    if (Fail) return;
    Requests.push_back(request);
    if (hasDisplay_) SDL_SetClipboardText(request.Text.c_str());
    overlays_.Show(std::make_shared<ShareNotice>(request));
}

}  // namespace platform
