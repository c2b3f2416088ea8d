// The fingerprint is the published 64-bit FNV-1a: the values below are its reference vectors, so
// a recording, a cache file or a benchmark signature made by one build is read alike by another.
#include <gtest/gtest.h>

#include "state/Fingerprint.h"

namespace {

TEST(Fingerprint, IsFnv1a64AndContinuesAcrossPieces) {
    EXPECT_EQ(state::fingerprintHex(""), "cbf29ce484222325");
    EXPECT_EQ(state::fingerprintHex("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(state::fingerprintHex("foobar"), "85944171f73967e8");
    EXPECT_EQ(state::fingerprint("bar", state::fingerprint("foo")), state::fingerprint("foobar"));
    static_assert(state::fingerprint("") == state::kFingerprintStart);
}

}  // namespace
