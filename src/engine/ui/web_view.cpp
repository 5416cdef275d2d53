/*
 * Draws a stand-alone sheet for a web address and passes the address itself to the platform's
 * opener. Setters store the frame, captions, address and shown flag first and then push them to
 * the sheet, so they may be called in any order, before or after the first Show builds it.
 * PlaceSheet handles geometry, RefreshWords the texts and SyncVisibility the active state; the
 * first two return early while there is no sheet. The sheet lives outside the view's own node, so
 * enabling, disabling and destroying have to be forwarded to it by hand.
 */
#include "engine/ui/web_view.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

// The sheet is laid out for a frame 1080 pixels wide and scales with it.
constexpr float kDesignWidth = 1080.f;
// Bar height at the design width; PlaceSheet scales it and also caps it at a quarter of the
// frame's height.
constexpr float kBarHeight = 150.f;

// Splits a 0xRRGGBB value into channels from 0 to 1, fully opaque: 0xFF0000 gives (1, 0, 0, 1).
glm::vec4 Rgb(unsigned rgb) {
    return {float((rgb >> 16) & 0xff) / 255.f, float((rgb >> 8) & 0xff) / 255.f, float(rgb & 0xff) / 255.f,
            1.f};
}

// Size delta and position start at zero, so a stretched child fills its parent exactly, while a
// child anchored to a point has no size until PlaceSheet gives it one.
Node* Child(const char* name, Node* parent, const char* anchor) {
    Node* node = Node::Create(name, parent);
    RectTransform& rect = node->EnsureRect();
    rect.SetAnchorPreset(anchor);
    rect.SetSizeDelta(glm::vec2(0.f));
    rect.SetAnchoredPosition(glm::vec2(0.f));
    return node;
}

// The size is an upper limit: best fit may shrink the text to 40 percent of it, but not below 10.
// A size of 50 therefore ranges from 20 to 50. Raycasts are off so that a label does not take the
// tap meant for the graphic under it, such as the close button.
TextLabel* Label(Node* node, float size, unsigned colour, Alignment alignment) {
    auto* label = node->AddComponent<TextLabel>();
    label->SetFont("body");
    label->SetColor(Rgb(colour));
    label->SetAlignment(alignment);
    label->SetBestFit(true);
    label->SetBestFitMin(std::max(10.f, size * 0.4f));
    label->SetBestFitMax(size);
    label->SetRaycastTarget(false);
    return label;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void WebView::Describe(TypeInfo<WebView>& type) {
    type.Method("Show", &WebView::Show)
        .Method("Hide", &WebView::Hide)
        .Method("RequestClose", &WebView::RequestClose);
}

// The scheme is compared in lower case, so "HTTPS" passes as well. Text without a colon is
// compared whole, since substr with npos takes everything. IsOpenableAddress then has the final
// word.
bool WebView::IsWebAddress(std::string_view url) {
    const std::string scheme = Lower(url.substr(0, url.find(':')));
    return (scheme == "http" || scheme == "https") && IsOpenableAddress(url);
}

std::string WebView::HostOf(std::string_view url) {
    if (!IsWebAddress(url)) return {};
    std::string_view rest = url.substr(url.find("://") + 3);
    // Cuts at the first path, query or fragment mark, then at the port: "Host:8080/a?b" becomes
    // "Host:8080" and finally "host".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // A bracketed host contains colons itself, so it is taken up to its closing bracket before the
    // port cut: "[a:b]:80" gives "[a:b]". Without a closing bracket, npos + 1 wraps to 0 and the
    // result is empty.
    if (!rest.empty() && rest.front() == '[') return std::string(rest.substr(0, rest.find(']') + 1));
    return Lower(rest.substr(0, rest.find(':')));
}

void WebView::SetFrame(FloatRect frame) {
    frame_ = frame;
    PlaceSheet();
}

bool WebView::LoadUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        // The address stays out of the log: it may carry the device's ids.
        Log::Warn("web view: refused an address that is not a plain http or https address");
        // Clearing both before RefreshWords removes the host of an earlier page from the sheet.
        url_.clear();
        host_.clear();
        RefreshWords();
        return false;
    }
    url_ = std::string(url);
    host_ = HostOf(url);
    RefreshWords();
    // The address and host are already stored here, so they stay set even when the opener returns
    // false.
    return OpenAddress(url_);
}

void WebView::Show() {
    shown_ = true;
    // The sheet is built once, on the first Show; later calls only change its active state.
    if (!sheet_) BuildSheet();
    SyncVisibility();
}

void WebView::Hide() {
    shown_ = false;
    SyncVisibility();
}

void WebView::SetCaptions(std::string title, std::string note) {
    title_ = std::move(title);
    note_ = std::move(note);
    RefreshWords();
}

// Does nothing once closing has begun. A handler that returns false leaves closing_ unset, so the
// view stays open and the next request asks again.
void WebView::RequestClose() {
    if (closing_ || !GetNode() || GetNode()->IsDestroying()) return;
    // The handler may hide or destroy whatever holds the view; a copy keeps it alive meanwhile.
    CloseHandler handler = closeHandler_;
    if (handler && !handler()) return;
    if (GetNode()->IsDestroying()) return;  // the owner took the view down itself
    closing_ = true;
    Destroy(GetNode());
}

void WebView::OnEnable() { SyncVisibility(); }
void WebView::OnDisable() { SyncVisibility(); }

void WebView::OnDestroy() {
    // The sheet is not a child of the view's node, so it would outlive the view if it were not
    // destroyed here.
    if (Node* sheet = sheet_.Get()) Destroy(sheet);
    sheet_.Reset();
}

// The sheet is visible only when Show was called last and the component is active. Disabling the
// view leaves shown_ alone, so enabling it again brings the sheet back.
void WebView::SyncVisibility() {
    if (Node* sheet = sheet_.Get()) sheet->SetActive(shown_ && IsActiveAndEnabled());
}

// Creates the node tree once. The names given here are the paths that PlaceSheet and RefreshWords
// look up without null checks, so a renamed or moved node must be changed there too.
void WebView::BuildSheet() {
    // A root of its own: its pixels are the screen's, whatever the view's node lies under.
    Node* root = Node::Create("WebViewSheet");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    sheet_.Reset(root);

    Node* page = Node::Create("page", root);
    RectTransform& rect = page->EnsureRect();
    // Anchor and pivot both sit at the bottom-left corner, so PlaceSheet can use the anchored
    // position directly as the page's lower-left corner.
    rect.SetAnchorPreset("bottom-left");
    rect.SetPivot({0.f, 0.f});
    // The page takes every tap inside the frame, as a browser view would.
    page->AddComponent<UiImage>()->SetColor(Rgb(0xFFFFFF));

    Node* bar = Child("bar", page, "stretch-top");
    bar->AddComponent<UiImage>()->SetColor(Rgb(0xF0EEE9));
    Node* rule = Child("rule", bar, "stretch-bottom");
    rule->Rect()->SetSizeDelta({0.f, 3.f});
    rule->AddComponent<UiImage>()->SetColor(Rgb(0xD8D4CC));
    Label(Child("title", bar, "stretch"), 50.f, 0x3A3A3A, Alignment::MiddleLeft);

    Node* close = Child("close", bar, "right");
    close->AddComponent<UiImage>()->SetColor(Rgb(0xE2DED6));
    auto* button = close->AddComponent<Button>();
    button->targetGraphic.Reset(close);
    // The listener belongs to a button outside the view's node, so it goes through a Ref and tests
    // it on each click instead of holding a bare pointer.
    Ref<WebView> self(this);
    button->onClick.AddListener([self] {
        if (WebView* view = self.Get()) view->RequestClose();
    });
    Label(Child("label", close, "stretch"), 84.f, 0x3A3A3A, Alignment::MiddleCenter)->SetText("\u00D7");

    Label(Child("note", page, "center"), 46.f, 0x5C5C5C, Alignment::MiddleCenter)->SetWrap(true);
    Label(Child("host", page, "center"), 60.f, 0x1F5FA8, Alignment::MiddleCenter)->SetBold(true);

    // Both need sheet_ to be set and the nodes above to exist; they apply whatever frame and words
    // were given before the first Show.
    PlaceSheet();
    RefreshWords();
}

void WebView::PlaceSheet() {
    Node* root = sheet_.Get();
    if (!root) return;
    Node* page = root->Find("page");
    const float screenHeight = Canvas::ScreenSize().y;
    RectTransform* rect = page->Rect();
    // The frame is measured from the top with y down, the page from the bottom with y up. On a
    // screen 1920 high, a frame at y 100 with height 800 puts the page's lower edge at 1920 - 100
    // - 800 = 1020.
    rect->SetAnchoredPosition({frame_.x, screenHeight - frame_.y - frame_.height});
    rect->SetSizeDelta({frame_.width, frame_.height});

    // A frame 540 wide gives a unit of 0.5; one 300 wide would give 0.28 and is held at 0.4. For a
    // 540 by 200 frame the bar is min(75, 50) = 50, so a low frame keeps room for its text.
    const float unit = std::clamp(frame_.width / kDesignWidth, 0.4f, 2.f);
    const float bar = std::min(kBarHeight * unit, frame_.height * 0.25f);
    page->Find("bar")->Rect()->SetSizeDelta({0.f, bar});
    page->Find("bar")->Rect()->SetPivot({0.5f, 1.f});
    RectTransform* title = page->Find("bar/title")->Rect();
    // Leaves room for the close button. At unit 1 with a bar of 150, the title is 230 narrower
    // than the bar and shifted 65 left, which around a centred pivot leaves 50 free on the left
    // and 180 on the right.
    title->SetSizeDelta({-(bar + 80.f * unit), 0.f});
    title->SetAnchoredPosition({-bar * 0.5f + 10.f * unit, 0.f});
    RectTransform* close = page->Find("bar/close")->Rect();
    close->SetPivot({1.f, 0.5f});
    close->SetSizeDelta({bar, bar});
    RectTransform* note = page->Find("note")->Rect();
    note->SetSizeDelta({frame_.width * 0.8f, 200.f * unit});
    // Subtracting half the bar centres the two lines on the area below the bar: at unit 1 the note
    // sits at 110 - 75 = 35 and the host at -145.
    note->SetAnchoredPosition({0.f, 110.f * unit - bar * 0.5f});
    RectTransform* host = page->Find("host")->Rect();
    host->SetSizeDelta({frame_.width * 0.86f, 110.f * unit});
    host->SetAnchoredPosition({0.f, -70.f * unit - bar * 0.5f});
}

void WebView::RefreshWords() {
    Node* root = sheet_.Get();
    if (!root) return;
    root->Find("page/bar/title")->GetComponent<TextLabel>()->SetText(title_);
    root->Find("page/note")->GetComponent<TextLabel>()->SetText(note_);
    root->Find("page/host")->GetComponent<TextLabel>()->SetText(host_);
}

}  // namespace engine
