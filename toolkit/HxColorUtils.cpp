/*
 * Holds the one shared colour table, built on first use.
 */
#include "toolkit/HxColorUtils.h"

HxColorUtils* HxColorUtils::getInstance()
{
    static HxColorUtils utils;
    return &utils;
}
