# web/: the page's program (the web host).
set(SOURCES
  SaveSync.cpp
  WebHost.cpp
  main.cpp
)
