// objektum: a box on the 1024 x 768 screen; terep: a box with a type code, a
// heading in degrees and a speed in pixels per reference frame. Everything the
// game draws or moves derives from them; lists hold them through these bases.
#pragma once

class allapot_folyam;
class kijelzo;

class objektum {
public:
    objektum();
    // Elements 0..3: x, y, w, h. The array stays the caller's.
    explicit objektum(const float* _t);
    virtual ~objektum() = default;

    // slot 0: debugging aid, prints the position
    virtual void Kiir();
    // slot 1: the whole current texture, white, over the box
    virtual void Rajzol();
    // Its fields as part of the game's state, saved or restored
    // (core/allapot_folyam.h); each kind adds its own after its base's.
    virtual void Allapot(allapot_folyam& f);

    float X() const { return x; }
    float Y() const { return y; }
    float W() const { return w; }
    float H() const { return h; }
    void XBeallit(float _x) { x = _x; }
    void YBeallit(float _y) { y = _y; }

    // Boxes [x, x + w) x [y, y + h) overlap; touching edges do not.
    bool ObjUtkozik(const objektum* _obj) const;
    // This box's centre is closer to _obj's (x, y) than the sum of the two half widths.
    bool ObjUtkozik2(const objektum* _obj) const;

protected:
    float x;
    float y;
    float w;
    float h;
    float uj_x;
    float uj_y;
};

class terep : public objektum {
public:
    terep();
    // Elements 0..3 box, 4 type code (truncated), 5 heading; speed starts at 1.
    explicit terep(const float* _t);

    void Kiir() override;          // slot 0: nothing
    void Rajzol() override;        // slot 1: its kind's texture (objects/fajta.h), inverted blend
    virtual void UjLoves();        // slot 2
    virtual float Elet();          // slot 3: 1.0
    virtual bool Sebzes();         // slot 4: false
    virtual void EletCsokkent();   // slot 5
    virtual void SebzesBeallit(float _sebzes);  // slot 6
    virtual kijelzo* Kijelzo_p();  // slot 7: none
    virtual void Fordul(float _szog);  // slot 8
    virtual void Mozgat();         // slot 9: per-type movement of world objects
    virtual void Adatok();         // slot 10
    void Allapot(allapot_folyam& f) override;

    int Tipus() const { return tipus; }
    float Sebesseg() const { return sebesseg; }
    float Irany() const { return irany; }

protected:
    // Elements 0..4 only, with the heading given: for arrays without element 5.
    terep(const float* _t, float _irany);

    int tipus;
    float irany;
    float sebesseg;
};

// The shared movement rules, written once. Arithmetic in double, stored as float.
namespace mozgas {
// Forward step along heading a (degrees) at speed v, scaled by the frame factor.
void Elore(float& x, float& y, float a, float v);
// The same two terms subtracted.
void Hatra(float& x, float& y, float a, float v);
// Bounce off the screen edges: the first matching side only.
void Pattan(float& x, float& y, float& a, float w, float h);
// Bounce inside the box [bal, jobb] x [fent, lent] (the menu's backdrop).
void PattanDobozban(float& x, float& y, float& a, float w, float h,
                    float bal, float fent, float jobb, float lent);
// Wrap round the screen edges: the first matching side only.
void Korbe(float& x, float& y, float w, float h);
}  // namespace mozgas
