// Level loading's fixture: a working folder of the test's, the clock at a
// known second, rand seeded; and the objects of a list in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "core/generikuslista.h"
#include "files.h"
#include "tamogatas/kor_tamogatas.h"

constexpr std::time_t ORA = 5000;

template <class T>
std::vector<T*> Elemek(lista<T>* l) {
    std::vector<T*> v;
    while (lista_elem<T>* e = l->KovElem()) v.push_back(e->Adat());
    return v;
}

class PalyaBetoltes : public testing::Test {
protected:
    void SetUp() override {
        idotartam = 0.0117;
        teszt::OraBe(ORA);
        std::srand(1);
    }
    void TearDown() override { teszt::OraKi(); }
    teszt::munka_konyvtar mk{"palya"};
};
