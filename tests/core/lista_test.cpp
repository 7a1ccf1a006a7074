#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/generikuslista.h"

namespace {

// A stand-in for a world object: it logs its moves and draws, counts its
// destruction, and may append one new object to a list from inside Mozgat,
// as a flyer does with its shots.
struct proba {
    static std::vector<int> naplo;
    static int torolve;

    explicit proba(int _id, lista<proba>* _cel = nullptr) : id(_id), cel(_cel) {}
    ~proba() { ++torolve; }
    void Mozgat() {
        naplo.push_back(id);
        if (cel) {
            lista<proba>* l = cel;
            cel = nullptr;  // fires once
            l->Beszur(new proba(uj_id));
        }
    }
    void Rajzol() { naplo.push_back(-id); }

    int id;
    lista<proba>* cel;
    int uj_id = 99;
};

std::vector<int> proba::naplo;
int proba::torolve = 0;

class Lista : public testing::Test {
protected:
    void SetUp() override {
        proba::naplo.clear();
        proba::torolve = 0;
    }
    void Tolt(int db) {
        for (int i = 1; i <= db; ++i) l.Beszur(new proba(i));
    }
    // The ids of a complete walk from the cursor, up to and including the empty result.
    std::vector<int> Bejar() {
        std::vector<int> ids;
        while (lista_elem<proba>* e = l.KovElem()) ids.push_back(e->Adat()->id);
        return ids;
    }
    lista<proba> l;
};

}  // namespace

TEST_F(Lista, UresListaKovElemMindigUres) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.KovElem(), nullptr);
    EXPECT_TRUE(l.Ures());
    l.Torol(nullptr, false);
    l.ListaMozgat();
    EXPECT_EQ(l.KovElem(), nullptr);
}

TEST_F(Lista, BejarasProtokollja) {
    Tolt(3);
    EXPECT_EQ(l.Darab(), 3);
    EXPECT_FALSE(l.Ures());
    EXPECT_EQ(Bejar(), (std::vector<int>{1, 2, 3}));
    // After the empty result the cursor is back on the first node.
    ASSERT_NE(l.KovElem(), nullptr);
    EXPECT_EQ(Bejar(), (std::vector<int>{2, 3}));
}

TEST_F(Lista, KorabbanAbbahagyottBejaras) {
    Tolt(4);
    EXPECT_EQ(l.KovElem()->Adat()->id, 1);
    EXPECT_EQ(l.KovElem()->Adat()->id, 2);
    // The next walk sees only the rest, then starts again from the first.
    EXPECT_EQ(Bejar(), (std::vector<int>{3, 4}));
    EXPECT_EQ(Bejar(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Lista, BeszurBejarasKozben) {
    Tolt(3);
    EXPECT_EQ(l.KovElem()->Adat()->id, 1);
    l.Beszur(nullptr);  // changes nothing, not even the cursor
    EXPECT_EQ(l.KovElem()->Adat()->id, 2);
    EXPECT_EQ(l.Darab(), 3);
    l.Beszur(new proba(4));  // puts the cursor back on the first node
    EXPECT_EQ(Bejar(), (std::vector<int>{1, 2, 3, 4}));
}

// An object appending to its own list from Mozgat sends the pass back to the
// first node; the pass goes on from the second, so the second node up to the
// inserting one move twice, and the new object moves once.
TEST_F(Lista, BeszurasMozgatBolAListaba) {
    struct eset {
        int beszuro;  // id of the inserting object
        std::vector<int> vart;
    };
    for (const eset& e : {eset{3, {1, 2, 3, 2, 3, 4, 99}}, eset{1, {1, 2, 3, 4, 99}},
                          eset{4, {1, 2, 3, 4, 2, 3, 4, 99}}, eset{2, {1, 2, 2, 3, 4, 99}}}) {
        SCOPED_TRACE(e.beszuro);
        lista<proba> m;
        for (int i = 1; i <= 4; ++i) m.Beszur(new proba(i, i == e.beszuro ? &m : nullptr));
        proba::naplo.clear();
        m.ListaMozgat();
        EXPECT_EQ(proba::naplo, e.vart);
        EXPECT_EQ(m.Darab(), 5);
        EXPECT_EQ(m.KovElem()->Adat()->id, 1);  // the cursor ends on the first node
    }
}

TEST_F(Lista, JelolesNemHatAMozgasraEsRajzolasra) {
    Tolt(3);
    lista_elem<proba>* e = l.KovElem();
    e = l.KovElem();
    e->Torolhet();
    e->Torolhet();  // twice: still removed once
    EXPECT_TRUE(e->Jelolt());
    l.ListaMozgat();
    l.ListaRajzol();
    EXPECT_EQ(proba::naplo, (std::vector<int>{1, 2, 3, -1, -2, -3}));
    EXPECT_EQ(Bejar(), (std::vector<int>{1, 2, 3}));
    l.Torol(nullptr, false);
    EXPECT_EQ(proba::torolve, 1);
    EXPECT_EQ(Bejar(), (std::vector<int>{1, 3}));
}

// One Torol removes the marked nodes, and deletes their objects; the rest
// keep their order and the cursor goes back to the first.
TEST_F(Lista, TorolMegtartjaASorrendet) {
    struct eset {
        const char* nev;
        std::vector<int> jelolt;
        int elem;  // id of the node passed as _elem, 0 for none
        bool mind;
        std::vector<int> marad;
    };
    const std::vector<eset> esetek = {
        {"semmi", {}, 0, false, {1, 2, 3, 4, 5, 6}},
        {"elso", {1}, 0, false, {2, 3, 4, 5, 6}},
        {"utolso", {6}, 0, false, {1, 2, 3, 4, 5}},
        {"szomszedok", {2, 3, 4}, 0, false, {1, 5, 6}},
        {"elso ket szomszed", {1, 2}, 0, false, {3, 4, 5, 6}},
        {"ket szel", {1, 6}, 0, false, {2, 3, 4, 5}},
        {"minden masodik", {2, 4, 6}, 0, false, {1, 3, 5}},
        {"mind jelolve", {1, 2, 3, 4, 5, 6}, 0, false, {}},
        {"egy elem", {}, 4, false, {1, 2, 3, 5, 6}},
        {"elem es jeloltek", {1}, 2, false, {3, 4, 5, 6}},
        {"mind", {3}, 0, true, {}},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        proba::torolve = 0;
        lista<proba> m;
        for (int i = 1; i <= 6; ++i) m.Beszur(new proba(i));
        lista_elem<proba>* elem = nullptr;
        while (lista_elem<proba>* n = m.KovElem()) {
            for (int j : e.jelolt)
                if (n->Adat()->id == j) n->Torolhet();
            if (n->Adat()->id == e.elem) elem = n;
        }
        m.KovElem();  // leave the cursor inside the list
        m.Torol(elem, e.mind);
        std::vector<int> marad;
        while (lista_elem<proba>* n = m.KovElem()) marad.push_back(n->Adat()->id);
        EXPECT_EQ(marad, e.marad);
        EXPECT_EQ(proba::torolve, 6 - static_cast<int>(e.marad.size()));
        EXPECT_EQ(m.Ures(), e.marad.empty());
        // Appending after a removal links behind the new last node.
        m.Beszur(new proba(7));
        marad.clear();
        while (lista_elem<proba>* n = m.KovElem()) marad.push_back(n->Adat()->id);
        std::vector<int> vart = e.marad;
        vart.push_back(7);
        EXPECT_EQ(marad, vart);
    }
}

TEST_F(Lista, DestruktorMindentTorol) {
    {
        lista<proba> m;
        for (int i = 1; i <= 5; ++i) m.Beszur(new proba(i));
        m.KovElem()->Torolhet();
    }
    EXPECT_EQ(proba::torolve, 5);
}
