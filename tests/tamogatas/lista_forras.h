// A scripted message source for shell tests: hands out its messages one per
// call, in order. An entry with message 0 stands for a pass in which nothing waits.
#pragma once

#include <cstddef>
#include <vector>

#include "shell/uzenet_forras.h"

namespace teszt {

class lista_forras : public uzenet_forras {
public:
    explicit lista_forras(std::vector<uzenet> u) : uzenetek_(std::move(u)) {}
    bool Kovetkezo(uzenet& u) override {
        if (kov_ >= uzenetek_.size()) return false;
        const uzenet& k = uzenetek_[kov_++];
        if (!k.message) return false;
        u = k;
        return true;
    }

private:
    std::vector<uzenet> uzenetek_;
    std::size_t kov_ = 0;
};

}  // namespace teszt
