#include "platform/net/Address.h"

#include <cctype>
#include <memory>

#include <curl/curl.h>

#include "platform/runtime/Text.h"

namespace platform {

std::string encodeComponent(std::string_view text) {
    constexpr std::string_view kMarks = "-_.!~*'()";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 128 && std::isalnum(byte) != 0) || kMarks.find(c) != kMarks.npos) {
            encoded += c;
        } else {
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
        }
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += encodeComponent(name) + '=' + encodeComponent(value);
    }
    return encoded;
}

bool isWebAddress(std::string_view address) {
    const std::string start = toLower(address.substr(0, 8));
    return start.starts_with("http://") || start == "https://";
}

std::string resolveAddress(const std::string& base, const std::string& link) {
    const std::size_t mark = link.find_first_of(":/?#");
    if (mark != link.npos && link[mark] == ':') return link;
    if (link.empty() || link.front() == '#') return base.substr(0, base.find('#')) + link;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return link;
    }
    const std::unique_ptr<char, decltype(&curl_free)> resolved(text, curl_free);
    return resolved.get();
}

}  // namespace platform
