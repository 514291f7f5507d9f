# tools/balance: the balancing tool's pieces (balance_core); main.cpp is the
# tool itself.
set(SOURCES
  BalanceOptions.cpp
  Bootstrap.cpp
  Curves.cpp
  LocalRunner.cpp
  PairedSummary.cpp
  ParallelRunner.cpp
  RoundJob.cpp
  RoundResult.cpp
  SvgPlot.cpp
  Variant.cpp)
