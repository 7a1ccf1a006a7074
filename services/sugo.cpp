/*
 * Builds the help text in two walks over the rows: the first finds the widest left text among the
 * two-column rows, the second writes each row and wraps its right text at spaces.
 */
#include "services/sugo.h"

#include <cstring>

namespace {

constexpr std::size_t SZELES = 79;  // a terminal's 80 columns, the last left free
constexpr std::size_t BEHUZAS = 2;

}  // namespace

std::string SugoTabla(const std::vector<sugo_sor>& sorok) {
    std::size_t bal = 0;
    for (const sugo_sor& s : sorok)
        if (s.jobb && std::strlen(s.bal) > bal) bal = std::strlen(s.bal);
    // With a widest left text of 15 characters the second column starts after 2 + 15 + 2 = 19.
    const std::size_t oszlop = BEHUZAS + bal + 2;
    std::string ki;
    for (const sugo_sor& s : sorok) {
        if (!s.jobb) {
            ki += s.bal;
            ki += '\n';
            continue;
        }
        std::string sor = std::string(BEHUZAS, ' ') + s.bal;
        sor.resize(oszlop, ' ');
        // Word by word; a word longer than the column gets a line of its own.
        std::size_t hossz = oszlop;
        bool elso = true;
        for (const char* p = s.jobb; *p;) {
            while (*p == ' ') ++p;
            const char* v = p;
            while (*v && *v != ' ') ++v;
            // Only trailing spaces were left.
            if (v == p) break;
            const std::size_t n = static_cast<std::size_t>(v - p);
            // The 1 is the joining space: at 74 characters a word of 4 still fits in 79, one of 5
            // wraps.
            if (!elso && hossz + 1 + n > SZELES) {
                ki += sor + '\n';
                sor.assign(oszlop, ' ');
                hossz = oszlop;
                elso = true;
            }
            if (!elso) {
                sor += ' ';
                ++hossz;
            }
            sor.append(p, n);
            hossz += n;
            elso = false;
            p = v;
        }
        ki += sor + '\n';
    }
    return ki;
}
