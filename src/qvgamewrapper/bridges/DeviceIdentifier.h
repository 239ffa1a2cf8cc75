#pragma once

#include <string>
#include <vector>

#include "platform/net/NetworkInterface.h"

namespace qvgamewrapper {

/// Names the device without giving away the text that the name is made from. The container asks for the
/// name through `WrapperTools::getDeviceID`, which chooses the source.
class DeviceIdentifier {
public:
    /// The source's CRC-32 and Adler-32 in hexadecimal, like "352441C2-024D0127".
    static std::string hash(std::string_view source);

    /// The hardware address of the first active interface without a parent; failing that, a random text
    /// kept in the storage directory. Throws std::system_error when that cannot be read or written.
    static std::string getUniqueID(const std::vector<platform::NetworkInterface>& interfaces);
};

}  // namespace qvgamewrapper
