// Every GoogleTest program on POSIX systems checks at its end that the devices the tests
// write to or through (directly or by links) have the modes and owners they had at its
// start: a test touches nothing outside its own temporary folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <optional>

namespace {

constexpr std::array kDevices = {"/dev/null",   "/dev/full",    "/dev/zero",
                                 "/dev/random", "/dev/urandom", "/dev/tty"};

struct DeviceState {
    mode_t mode;
    uid_t owner;
    gid_t group;
    bool operator==(const DeviceState&) const = default;
};

std::optional<DeviceState> stateOf(const char* device) {
    struct stat st {};
    if (lstat(device, &st) != 0) {
        return std::nullopt;
    }
    return DeviceState{st.st_mode, st.st_uid, st.st_gid};
}

class DevicesUnchanged : public ::testing::Environment {
public:
    void SetUp() override {
        for (std::size_t i = 0; i < kDevices.size(); ++i) {
            before_[i] = stateOf(kDevices[i]);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kDevices.size(); ++i) {
            const auto after = stateOf(kDevices[i]);
            if (after != before_[i]) {
                ADD_FAILURE() << kDevices[i] << " changed during the tests: mode " << std::oct
                              << (before_[i] ? before_[i]->mode : 0) << " became "
                              << (after ? after->mode : 0) << std::dec << ", owner "
                              << (before_[i] ? before_[i]->owner : 0) << " became "
                              << (after ? after->owner : 0);
            }
        }
    }

private:
    std::array<std::optional<DeviceState>, kDevices.size()> before_{};
};

[[maybe_unused]] const auto* const kDevicesUnchanged =
    ::testing::AddGlobalTestEnvironment(new DevicesUnchanged);

} // namespace
