/*
 * Decides whether a request may be sent, before any transfer exists for it. CheckWebRequest goes
 * from method to address, body, headers and form parts and stops at the first failure, whose text
 * becomes the error. The scheme it gives back is later used to restrict redirects.
 */
#include "engine/net/web_request_check.h"

#include <curl/curl.h>

#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

// RFC 9110 token characters.
bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Space and colon are not token characters, so "X: y" cannot pass as a name and bring its own
// value.
bool ValidHeaderName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!IsTokenChar(c)) return false;
    return true;
}

// A line break would end the header and begin another, and a zero byte would cut the text short
// where it is passed on as a C string. Empty values pass.
bool ValidHeaderValue(std::string_view value) {
    for (const char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

bool UrlScheme(const std::string& url, std::string* scheme) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    char* part = nullptr;
    // No guessing of a missing scheme: "example.com" is refused rather than sent as http.
    const bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK && part;
    if (ok) {
        scheme->clear();
        for (const char* c = part; *c; ++c)
            *scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    // Both are released on failure as well; curl_free accepts the null left when no scheme was
    // read.
    curl_free(part);
    curl_url_cleanup(parsed);
    return ok;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Equal sizes are required first, which keeps the index valid for both views.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool CheckWebRequest(const WebRequest& request, std::string* scheme, std::string* error) {
    auto fail = [&](std::string text) {
        *error = std::move(text);
        return false;
    };
    const std::string& method = request.method;
    if (method != "GET" && method != "POST" && method != "PUT")
        return fail("unsupported method (use GET, POST or PUT)");
    for (const char c : request.url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return fail("malformed address");
    if (!UrlScheme(request.url, scheme)) return fail("malformed address");
    if (*scheme != "http" && *scheme != "https") return fail(fmt::format("unsupported scheme {}", *scheme));
    if (method == "GET" && (!request.body.empty() || !request.form.empty()))
        return fail("a GET request carries no body");
    // This also refuses a form sent with PUT.
    if (!request.form.empty() && (method != "POST" || !request.body.empty()))
        return fail("a form is sent by POST, without a body");
    for (const auto& [name, value] : request.headers)
        if (!ValidHeaderName(name) || !ValidHeaderValue(value))
            return fail("a header name or value has characters that are not allowed");
    // Names and file names are placed between double quotes in the section's header, so a quote
    // inside could end them early. The value is not checked because it is content, free to hold
    // any bytes.
    for (const FormPart& part : request.form)
        if (part.name.empty() || !ValidHeaderValue(part.name) || !ValidHeaderValue(part.filename) ||
            !ValidHeaderValue(part.contentType) || part.name.find('"') != std::string::npos ||
            part.filename.find('"') != std::string::npos)
            return fail("a form part has a name, file name or type that is not allowed");
    return true;
}

}  // namespace engine
