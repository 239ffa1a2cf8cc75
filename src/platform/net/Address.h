#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and the marks - _ . ! ~ * ' ( ).
std::string encodeComponent(std::string_view text);

/// "name=value" pairs joined by "&", each name and value encoded: a query, or the body of a form.
std::string encodeForm(const FormFields& fields);

/// Whether it begins with "http://" or "https://", in any case.
bool isWebAddress(std::string_view address);

/// The address that `link` means on the page at `base`. A link with a scheme of its own stays as it is.
std::string resolveAddress(const std::string& base, const std::string& link);

}  // namespace platform
