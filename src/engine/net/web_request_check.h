#pragma once
// What a request must look like before it may leave: nothing in it can add a header, change the
// method or reach a scheme other than http and https.
#include <string>
#include <string_view>

#include "engine/net/web_transport.h"

namespace engine {

/// True when the request may be sent; gives the URL's scheme in lower case. Otherwise sets `error`.
bool CheckWebRequest(const WebRequest& request, std::string* scheme, std::string* error);

bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace engine
