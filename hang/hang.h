// The game's sound: which effects exist, and the one way the game announces
// them. The game says what happened and where; a sink installed by the platform
// plays it. Nothing here knows how sound is made or heard, and nothing the game
// decides depends on it: the same run gives the same game with any sink or none.
#pragma once

#include <cstddef>

// Every effect, in the order of HATAS_NEVEK. Each is a mono file made by the
// data maker from data/hangok/NAME.txt as hang/NAME.wav.
enum class hatas {
    meteor_utes,        // the craft rams a meteor
    bolygo_talalat,     // a planet hit that it survives
    bolygo_pusztul,     // a planet's last hit
    repulo_pusztul,     // a flyer rammed
    lovedek_pajzson,    // a shot hits the craft with the shield up
    lovedek_talalat,    // a shot hits the craft with the shield down
    robbanas,           // a plain explosion (the hit cost life)
    robbanas_meteor,    // a meteor explosion (the shield took the hit)
    energia,            // an energy item taken
    nagy_energia,       // a large energy item taken
    lassitas,           // special item: slower
    elet,               // special item: life
    gyorsitas,          // special item: faster
    fordulas_fel,       // special item: turns faster
    fordulas_le,        // special item: turns slower
    pajzs_fel,          // energy reached 50: the shield is up
    pajzs_le,           // energy fell below 50: the shield is down
    repulo_loves,       // a flyer fires
    kezdes,             // play starts (the start window closed)
    gyozelem,           // a one-player round won
    vesztes,            // a one-player round lost
    meccs_vege,         // a two-player round over
    menu_kijeloles,     // a menu item or a thumbnail comes under the cursor
    menu_klikk,         // a click that does something: an item, a level
    menu_vissza,        // back (Escape), or an arrow that cannot scroll further
    valaszto_gorgetes,  // the level selector scrolls a row
    logo,               // a start-up logo appears
};

constexpr const char* HATAS_NEVEK[] = {
    "meteor_utes",    "bolygo_talalat", "bolygo_pusztul", "repulo_pusztul",  "lovedek_pajzson",
    "lovedek_talalat", "robbanas",      "robbanas_meteor", "energia",        "nagy_energia",
    "lassitas",       "elet",           "gyorsitas",      "fordulas_fel",    "fordulas_le",
    "pajzs_fel",      "pajzs_le",       "repulo_loves",   "kezdes",          "gyozelem",
    "vesztes",        "meccs_vege",     "menu_kijeloles", "menu_klikk",      "menu_vissza",
    "valaszto_gorgetes", "logo",
};
constexpr std::size_t HATAS_DB = sizeof HATAS_NEVEK / sizeof HATAS_NEVEK[0];
static_assert(static_cast<std::size_t>(hatas::logo) + 1 == HATAS_DB, "a name for every effect");

// The music beds: stereo loops made from data/zene/NAME.txt as zene/NAME.wav.
enum class zene { nincs, menu, kor };
constexpr const char* ZENE_NEVEK[] = {"", "menu", "kor"};
constexpr std::size_t ZENE_DB = 3;  // nincs included

// Sound is muted (M, --mute, the settings): the shell says so, the game shows
// a small sign for it. Nothing else depends on it.
inline bool& HangNemaJel() {
    static bool nema = false;
    return nema;
}

const char* HatasNev(hatas _h);
const char* ZeneNev(zene _z);
// By name; false when there is no such effect or bed (nincs has no name).
bool HatasNevbol(const char* _nev, hatas& _h);
bool ZeneNevbol(const char* _nev, zene& _z);

// How many variants of an effect the data maker makes: one sound heard very
// often (a flyer's shot) comes in several takes, each a little higher or lower,
// so that the ear does not tire of one.
constexpr int HatasValtozatok(hatas _h) { return _h == hatas::repulo_loves ? 6 : 1; }
constexpr int HATAS_VALTOZAT_MAX = 6;

// The data files, relative to the data folder: "hang/NAME.wav", "zene/NAME.wav";
// a further variant v (from 1) of an effect is "hang/NAME_<v + 1>.wav".
const char* HatasFajl(hatas _h, int _valtozat = 0);
const char* ZeneFajl(zene _z);

// One effect of one frame. The same effect announced several times in a frame
// arrives once: db says how often, x is their mean, hangero the loudest.
struct hang_esemeny {
    hatas h;
    float x;        // where on the 1024-pixel-wide screen, for panning
    float hangero;  // 0..1, the effect's own level at 1
    int db;
};

// Equal-power panning, the same for every sink: the two channel gains for a
// sound at x. The middle gets 0.707 in each; the edges are not hard left or
// right (the width is 0.8 of the full swing).
void HangPan(float _x, float& _bal, float& _jobb);

// Where the announcements go: the platform's mixer, a recorder, or nothing.
class hang_kimenet {
public:
    virtual ~hang_kimenet() = default;
    // Play the effect now, once (see hang_esemeny for repeats).
    virtual void Szol(const hang_esemeny& _e) = 0;
    // The bed that should play from now on; given only when it changes, and at
    // once when the sink is installed. Fading is the sink's choice.
    virtual void Zene(zene _z) = 0;
    // The frame is over and every effect of it has been given; _dt is its
    // length in seconds.
    virtual void KepkockaVege(double _dt) { (void)_dt; }
};

// Installs the sink (not owned; it must outlive its use); null puts back the
// null sink, which hears nothing.
void HangKimenetBeallit(hang_kimenet* _k);
hang_kimenet* HangKimenet();

// The game's side. Hang announces an effect of the current frame; ZeneKer says
// which bed belongs to what is on screen now; HangKepkockaVege, once at the
// end of every frame, hands the frame's effects to the sink (the bed first if
// it changed). Effects announced after the last HangKepkockaVege wait for the
// next one.
void Hang(hatas _h, float _x, float _hangero = 1.0f);
void ZeneKer(zene _z);
void HangKepkockaVege(double _dt);
// Forgets the frame's waiting effects and the bed (tests, a fresh start); the
// sink stays.
void HangTorol();

// The middle of the screen, for what happens nowhere in particular.
constexpr float HANG_KOZEP = 512.0f;
