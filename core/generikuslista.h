// lista<T>: singly linked list of object pointers with a built-in cursor
// (KovElem), deferred removal (Torolhet, then one Torol) and whole-list passes
// that move or draw every object through its virtual operations.
//
// Ownership: the list owns its objects. Torol deletes the object of every node
// it removes, and the destructor deletes whatever is left, so an object must be
// in at most one list and nobody may use it after its node has been removed.
#pragma once

template <class T>
class lista_elem {
public:
    lista_elem(T* _adat, lista_elem* _kov) : adat(_adat), torolhet(false), kov(_kov) {}

    T* Adat() const { return adat; }
    // Marks the node for the next Torol; the object still moves and draws until then.
    void Torolhet() { torolhet = true; }
    bool Jelolt() const { return torolhet; }

private:
    template <class>
    friend class lista;

    T* adat;
    bool torolhet;
    lista_elem* kov;
};

template <class T>
class lista {
public:
    lista() : start(nullptr), akt(nullptr), veg(nullptr) {}
    ~lista() { Torol(nullptr, true); }

    lista(const lista&) = delete;
    lista& operator=(const lista&) = delete;

    // Appends at the end and puts the cursor back on the first node, in
    // constant time (a level map of many cells fills a list in one go).
    // An empty pointer changes nothing, not even the cursor.
    void Beszur(T* _lista_elem) {
        if (!_lista_elem) return;
        lista_elem<T>* uj = new lista_elem<T>(_lista_elem, nullptr);
        if (!start)
            start = uj;
        else
            veg->kov = uj;
        veg = uj;
        akt = start;
    }

    // Returns the node at the cursor and advances it. After the last node one
    // empty result is returned, which also puts the cursor back on the first.
    lista_elem<T>* KovElem() {
        lista_elem<T>* e = akt;
        akt = akt ? akt->kov : start;
        return e;
    }

    // Removes every marked node, the node _elem, or all nodes when mind is
    // set, in one pass; the order of the rest is kept. Removed objects are deleted.
    void Torol(lista_elem<T>* _elem, bool mind) {
        lista_elem<T>* elozo = nullptr;
        lista_elem<T>* e = start;
        while (e) {
            lista_elem<T>* kov = e->kov;
            if (e->torolhet || e == _elem || mind) {
                if (elozo)
                    elozo->kov = kov;
                else
                    start = kov;
                delete e->adat;
                delete e;
            } else {
                elozo = e;
            }
            e = kov;
        }
        veg = elozo;
        akt = start;
    }

    // Mozgat on every object, first to last, on the list's own cursor: an
    // object that inserts into this list restarts the pass from the second node.
    void ListaMozgat() {
        akt = start;
        while (akt) {
            akt->adat->Mozgat();
            akt = akt->kov;
        }
        akt = start;
    }

    void ListaRajzol() {
        akt = start;
        while (akt) {
            akt->adat->Rajzol();
            akt = akt->kov;
        }
        akt = start;
    }

    bool Ures() const { return start == nullptr; }

    // Number of nodes; a read-only walk that leaves the cursor alone.
    int Darab() const {
        int n = 0;
        for (const lista_elem<T>* e = start; e; e = e->kov) ++n;
        return n;
    }

private:
    lista_elem<T>* start;
    lista_elem<T>* akt;
    lista_elem<T>* veg;  // the last node, empty with the list
};
