# Fails when a core, renderer or command-line source includes QtGui, QtWidgets
# or QtOpenGL, or when a source folder includes from a folder above it.
file(GLOB_RECURSE files ${ROOT}/src/model/* ${ROOT}/src/engine/* ${ROOT}/src/project/* ${ROOT}/src/edit/* ${ROOT}/src/cli/* ${ROOT}/src/render/*)
set(bad "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](QtGui|QtWidgets|QtOpenGL|QOpenGL|QWidget|QApplication|QGuiApplication|QImage|QPainter|QColor)")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "core files include GUI headers:\n${bad}")
endif()

# Each folder and what stands above it: a folder includes from its own
# folder and the ones below, never from these. The core stacks as
# model < engine < project < edit; the renderer and the command line sit on
# the core; the editor's shared parts (editor) sit below the panels; the
# main window in app is the one place that knows every panel.
set(above_model engine project edit render cli editor panels app)
set(above_engine project edit render cli editor panels app)
set(above_project edit render cli editor panels app)
set(above_edit render cli editor panels app)
set(above_render cli editor panels app)
set(above_cli editor panels app)
set(above_editor panels app cli)
set(above_panels app cli)
set(upward "")
foreach(folder model engine project edit render cli editor panels)
  list(JOIN above_${folder} "|" pattern)
  file(GLOB_RECURSE sources ${ROOT}/src/${folder}/*)
  foreach(f ${sources})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${pattern})/")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      list(APPEND upward "${f}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(upward)
  list(JOIN upward "\n" upward)
  message(FATAL_ERROR "files include upward (model < engine < project < edit < render, cli < editor < panels < app):\n${upward}")
endif()
message(STATUS "the core includes no GUI headers, and no folder includes from above (${CMAKE_CURRENT_LIST_FILE})")
