#pragma once
// The words the in-app web views put on their sheet, in the player's language when the word table
// is loaded, in English before that.
namespace engine {
class WebView;
}

/// Gives the view its title and the line that says where the page went.
void ApplyWebViewCaptions(engine::WebView& view);
