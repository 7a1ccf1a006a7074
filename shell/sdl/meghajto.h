// Keeping the GL driver loaded in sanitizer builds.
#pragma once

// Called by the platform before SDL starts, in sanitizer builds only (a no-op
// otherwise): keeps the GL driver libraries loaded to the end, so the leak
// checker can name (and the suppressions match) what they keep for the life
// of the process.
void MeghajtoMegtart();
