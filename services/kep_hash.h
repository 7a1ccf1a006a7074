// A fingerprint of the frame just drawn: the 1024 x 768 picture in the back
// buffer, as --shot reads it (RGB), hashed FNV-1a style (64-bit prime and
// offset) eight bytes at a step, so that two ways of drawing can be compared
// frame by frame without keeping the pictures.
#pragma once

#include <cstdint>

std::uint64_t KepHash();
