// The quit messages a call posts, with its standard error caught: apart from
// the null platform, since the autopilot links that without GoogleTest.
#include <gtest/gtest.h>

#include "tamogatas/null_platform.h"

namespace teszt {

std::vector<int> KilepoUzenetekAlatt(const std::function<void()>& f, std::string& hiba) {
    KilepoUzenetek();
    testing::internal::CaptureStderr();
    f();
    hiba = testing::internal::GetCapturedStderr();
    return KilepoUzenetek();
}

}  // namespace teszt
