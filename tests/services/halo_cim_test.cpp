// The addresses of --host, --join and --watch.
#include <gtest/gtest.h>

#include "services/halo_cim.h"

TEST(HaloCim, CsatlakozasCimei) {
    // Several colons without brackets are read as a bare IPv6 address with the default port, so a
    // port after such an address needs the brackets. A port here runs from 1 to 65535.
    struct eset {
        const char* s;
        bool jo;
        const char* gep;
        int port;
    } esetek[] = {
        {"example.org", true, "example.org", halo_alap_port},
        {"127.0.0.1:5000", true, "127.0.0.1", 5000},
        {"[::1]:6000", true, "::1", 6000},
        {"[::1]", true, "::1", halo_alap_port},
        {"::1", true, "::1", halo_alap_port},
        {"host:65535", true, "host", 65535},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:", false, "", 0},
        {"host:12a", false, "", 0},
        {":5000", false, "", 0},
        {"", false, "", 0},
        {"[::1]x", false, "", 0},
        {"[::1", false, "", 0},
        {"a b", false, "", 0},
    };
    for (const auto& e : esetek) {
        halo_cim c;
        std::string hiba;
        EXPECT_EQ(CimOlvas(e.s, c, hiba), e.jo) << e.s;
        // On failure the message must quote the input, and gep and port are not compared.
        if (!e.jo) {
            EXPECT_NE(hiba.find(e.s), std::string::npos) << hiba;
            continue;
        }
        EXPECT_EQ(c.gep, e.gep) << e.s;
        EXPECT_EQ(c.port, e.port) << e.s;
    }
}

// For hosting, a null text means no address was given: empty host, default port. A bare number is
// a port, and 0 is accepted here, unlike when joining.
TEST(HaloCim, GazdaCime) {
    halo_cim c;
    std::string hiba;
    ASSERT_TRUE(GazdaCimOlvas(nullptr, c, hiba));
    EXPECT_EQ(c.gep, "");
    EXPECT_EQ(c.port, halo_alap_port);
    ASSERT_TRUE(GazdaCimOlvas("0", c, hiba));
    EXPECT_EQ(c.port, 0);
    ASSERT_TRUE(GazdaCimOlvas("4000", c, hiba));
    EXPECT_EQ(c.gep, "");
    EXPECT_EQ(c.port, 4000);
    ASSERT_TRUE(GazdaCimOlvas("127.0.0.1:4001", c, hiba));
    EXPECT_EQ(c.gep, "127.0.0.1");
    EXPECT_EQ(c.port, 4001);
    EXPECT_FALSE(GazdaCimOlvas("99999", c, hiba));
    // Tells an address from what may follow the option instead, such as another option or nothing.
    EXPECT_TRUE(GazdaCimE("5000"));
    EXPECT_FALSE(GazdaCimE("--window"));
    EXPECT_FALSE(GazdaCimE(nullptr));
}
