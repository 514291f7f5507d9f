/*
 * Turns unsigned numbers into text and seconds into clock parts; convertw() builds on itoa().
 */
#include "toolkit/HxConvert.h"

char* HxConvert::itoa(unsigned int value, char* buffer, int base)
{
    if (base < 2 || base > 36) base = 10;
    // Base 2 is the longest case: 32 digits for a 32-bit value.
    char digits[33];
    int n = 0;
    // Runs once even for 0, giving "0".
    do {
        unsigned int d = value % static_cast<unsigned int>(base);
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + (d - 10));
        value /= static_cast<unsigned int>(base);
    } while (value != 0);
    for (int i = 0; i < n; ++i) buffer[i] = digits[n - 1 - i];
    buffer[n] = '\0';
    return buffer;
}

char* HxConvert::convertw(unsigned int value, char* buffer)
{
    if (value <= 9999) return itoa(value, buffer, 10);
    // Division truncates: 19999 gives "1w".
    itoa(value / 10000, buffer, 10);
    char* end = buffer;
    while (*end) ++end;
    end[0] = 'w';
    end[1] = '\0';
    return buffer;
}

void HxConvert::convertTime(int& hours, int& minutes, int& seconds, int total)
{
    // 3725 gives 1, 2 and 5.
    hours = total / 3600;
    minutes = total % 3600 / 60;
    seconds = total % 60;
}
