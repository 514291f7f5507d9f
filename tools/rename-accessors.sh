#!/bin/sh
# Brings code written against the older engine names in line with the
# current ones: every singleton is reached through getInstance(), which
# returns a pointer, and headers that moved are included from their new
# place. Safe to run again: renamed code no longer matches.
#
#   tools/rename-accessors.sh [DIR...]    (default: the whole tree)
#
# Renames, in C++ sources and headers, .pkg bindings and Markdown docs:
#   X::instance().        -> X::getInstance()->
#   X::instance()         -> *X::getInstance()     (reference uses)
#     for X in AudioEngine FileUtils SettingsStore NotificationCenter
#              FontRasterizer AutoreleasePool ScriptEngineManager
#   static X& instance @ getInstance();  -> static X* getInstance();  (.pkg)
#   GLView::shared()      -> GLView::getInstance()
#   ProjectConfig::shared().  -> ProjectConfig::getInstance()->
#   ProjectConfig::shared()   -> *ProjectConfig::getInstance()
#   Node::kRepeatForever  -> Scheduler::kRepeatForever
#   "engine/script/ScriptEngine.h" -> "engine/base/ScriptEngine.h"
#   "app/ProjectConfigBridge.h"    -> "app/host/PlayerBridge.h"
# CurTime::instance() and HxXml::sharedXml() keep their names.
set -eu

cd "$(dirname "$0")/.."
[ "$#" -gt 0 ] || set -- .

names='AudioEngine|FileUtils|SettingsStore|NotificationCenter|FontRasterizer|AutoreleasePool|ScriptEngineManager'

find "$@" \( -path ./build -o -path '*/build' -o -path '*/.git' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.pkg' -o -name '*.md' \) -print |
while IFS= read -r file; do
    grep -qE "($names)::instance\(\)|($names)& instance @|(GLView|ProjectConfig)::shared\(\)|Node::kRepeatForever|engine/script/ScriptEngine\.h|app/ProjectConfigBridge\.h" "$file" || continue
    sed -E -i \
        -e "s/\\b(($names)::)instance\\(\\)\\.([A-Za-z_])/\\1getInstance()->\\3/g" \
        -e "s/((engine::)?\\b($names)::)instance\\(\\)/*\\1getInstance()/g" \
        -e "s/static ($names)& instance @ getInstance\\(\\);/static \\1* getInstance();/g" \
        -e 's/\bGLView::shared\(\)/GLView::getInstance()/g' \
        -e 's/\b(ProjectConfig::)shared\(\)\.([A-Za-z_])/\1getInstance()->\2/g' \
        -e 's/\b(ProjectConfig::)shared\(\)/*\1getInstance()/g' \
        -e 's/\bNode::kRepeatForever\b/Scheduler::kRepeatForever/g' \
        -e 's#"engine/script/ScriptEngine\.h"#"engine/base/ScriptEngine.h"#g' \
        -e 's#"app/ProjectConfigBridge\.h"#"app/host/PlayerBridge.h"#g' \
        "$file"
done
