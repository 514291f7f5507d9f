// Coin kinds (the argument of createMoney); they differ only in scale and
// every coin is worth one.
#pragma once

namespace CoinKind {
enum Value : int {
    Plain = 1,  // scale 1.0
    Small = 2,  // scale 0.9
    Large = 3,  // scale 1.1
};
}  // namespace CoinKind
