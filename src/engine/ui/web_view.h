#pragma once
// A framed web page over the game. A phone would lay a native browser view over the screen; this
// desktop build hands the address to the system browser instead and keeps the frame on screen as a
// plain sheet of its own drawing (the page's host and a close control), so whatever owns the view
// behaves the same: it sets a frame, loads, shows and hears the view ask to close.
//
// The sheet is a canvas of its own at the top of the scene, drawn above every other canvas, as a
// native view would lie above the game. It follows the view: hidden while the view's node is
// inactive, destroyed with it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Node;

class WebView : public Component {
public:
    static constexpr std::string_view kTypeName = "WebView";
    /// Above every canvas a game would use.
    static constexpr int kSortingOrder = 32000;

    /// Asked when the view wants to close (its close control, a back action inside the page).
    /// True lets it close: the view then destroys its own node.
    using CloseHandler = std::function<bool()>;

    /// Where the view lies, in game-screen pixels from the top-left corner, y down.
    const FloatRect& Frame() const { return frame_; }
    void SetFrame(FloatRect frame);

    /// Opens the address: an http or https address goes to the system browser; anything else is
    /// refused (logged without the address, which may carry ids) and leaves the view blank.
    /// False when nothing was opened.
    bool LoadUrl(std::string_view url);
    /// The address last loaded; empty when none was, or the last one was refused.
    const std::string& Url() const { return url_; }
    /// The host part of the loaded address ("play.example.com").
    const std::string& Host() const { return host_; }

    /// Shows or hides the view at once: nothing fades or slides.
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

    /// The words of the sheet, supplied by the owner: a title for its bar and a line above the
    /// host. Both empty by default, leaving only the host.
    void SetCaptions(std::string title, std::string note);

    /// Replaces the handler; without one a close request always closes.
    void SetCloseHandler(CloseHandler handler) { closeHandler_ = std::move(handler); }
    /// What the close control does: asks the handler, and closes when it agrees.
    void RequestClose();

    /// The sheet's root, or null before the first Show.
    Node* Sheet() const { return sheet_.Get(); }

    /// An address the view would open: http or https, and clean enough for the system's opener.
    static bool IsWebAddress(std::string_view url);
    /// The host of an http or https address; empty for anything else.
    static std::string HostOf(std::string_view url);

    static void Describe(TypeInfo<WebView>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BuildSheet();
    void PlaceSheet();
    void RefreshWords();
    void SyncVisibility();

    FloatRect frame_{};
    std::string url_;
    std::string host_;
    std::string title_;
    std::string note_;
    bool shown_ = false;
    bool closing_ = false;
    CloseHandler closeHandler_;
    Ref<Node> sheet_;
};

}  // namespace engine
