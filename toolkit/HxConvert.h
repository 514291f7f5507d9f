// Number-to-text conversions for counters and clocks.
#pragma once

class HxConvert {
public:
    // value in base (2..36; digits 0-9 then a-z), most significant first,
    // zero-terminated. buffer holds at least 33 bytes. Returns buffer.
    static char* itoa(unsigned int value, char* buffer, int base);
    // Up to 9999 as itself, above as value / 10000 followed by "w".
    static char* convertw(unsigned int value, char* buffer);
    // Splits total seconds into hours, minutes and seconds.
    static void convertTime(int& hours, int& minutes, int& seconds, int total);
};
