# The page: the layers above the shell as the browser build needs them, the web host, and the
# program as index.html, vexa.js and vexa.wasm in the build folder. Included by the top-level
# CMakeLists.txt when it is configured through emcmake.

# The utilities without the printout viewer (a command-line tool drawn with cairo).
vexa_layer(vexa_utilities DIRS utilities USES vexa_shell)

# The POSIX services run on the browser build's own file system; the PNG files of the native
# hosts are left out (the page's pictures are encoded by the browser).
set(posix_view ${CMAKE_BINARY_DIR}/layers/vexa_posix)
vexa_show(${posix_view} hosts/posix)
file(GLOB posix_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/hosts/posix/*.cpp)
list(FILTER posix_srcs EXCLUDE REGEX "/png_file\\.cpp$")
add_library(vexa_posix STATIC ${posix_srcs})
target_include_directories(vexa_posix PUBLIC ${posix_view})
target_link_libraries(vexa_posix PUBLIC vexa_pc)

vexa_headers(vexa_shell_host_view vexa_shell shell/host_view.h)
vexa_layer(vexa_web DIRS hosts/web USES vexa_posix vexa_shell_host_view)

set(web_dir ${CMAKE_SOURCE_DIR}/src/hosts/web)
file(GLOB web_app_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(vexa ${web_app_srcs})
vexa_show(${CMAKE_BINARY_DIR}/layers/vexa_app app)
target_include_directories(vexa PRIVATE ${CMAKE_BINARY_DIR}/layers/vexa_app)
target_link_libraries(vexa PRIVATE vexa_web vexa_utilities)
# Asyncify lets the key wait return to the browser and resume; its stack holds the program's
# calls while it waits (deep inside the evaluator when a computation yields).
set(web_link_options
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH
  -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,callMain,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  "--pre-js=${web_dir}/vexa_page.js")
target_link_options(vexa PRIVATE ${web_link_options})
set_target_properties(vexa PROPERTIES SUFFIX ".js" LINK_DEPENDS ${web_dir}/vexa_page.js)
add_custom_command(TARGET vexa POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_dir}/index.html ${CMAKE_BINARY_DIR}/index.html
  COMMENT "The page: index.html beside vexa.js and vexa.wasm")
