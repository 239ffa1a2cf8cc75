#include "platform/net/NetworkInterface.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

std::string hardwareAddress(const sockaddr_ll& link) {
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr); ++i) {
        std::array<char, 4> digits{};
        std::snprintf(digits.data(), digits.size(), i == 0 ? "%02X" : ":%02X", link.sll_addr[i]);
        text += digits.data();
    }
    return text;
}

bool hasParent(const std::string& name) {
    std::error_code ignored;
    const std::filesystem::directory_iterator entries("/sys/class/net/" + name, ignored);
    return std::any_of(begin(entries), end(entries), [](const auto& entry) {
        return entry.path().filename().string().starts_with("lower_");
    });
}

}  // namespace

std::vector<NetworkInterface> networkInterfaces() {
    if (const auto& given = Runtime::current().options().networkInterfaces) return *given;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        if ((entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        interfaces.push_back({hardwareAddress(*reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr)),
                              (entry->ifa_flags & IFF_RUNNING) != 0, hasParent(entry->ifa_name)});
    }
    return interfaces;
}

}  // namespace platform
