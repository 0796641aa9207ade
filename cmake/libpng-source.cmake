# libpng built from its unpacked source (VAULT_LIBPNG_SOURCE) as a static
# library, for the Windows build: Debian has a MinGW-w64 zlib but no libpng.
# scripts/libpng-source fetches Debian's libpng source package, so the
# Windows atlas writes its PNG files with the same code as the Linux one.
# Defines PNG::PNG and PNG_FOUND like CMake's FindPNG.
enable_language(C)

# The import library libz.dll.a would tie the program to zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

set(libpng_source ${VAULT_LIBPNG_SOURCE})
if(NOT EXISTS ${libpng_source}/png.c)
  message(FATAL_ERROR "VAULT_LIBPNG_SOURCE: no libpng source in '${libpng_source}'")
endif()

# The configuration libpng ships ready-made; it only differs from the one
# Debian's build generates in not naming the zlib version.
set(libpng_config ${PROJECT_BINARY_DIR}/libpng-config)
configure_file(${libpng_source}/scripts/pnglibconf.h.prebuilt ${libpng_config}/pnglibconf.h COPYONLY)

# libpng's own portable C files; its optional SIMD code stays off unless asked for.
set(libpng_files
  png.c
  pngerror.c
  pngget.c
  pngmem.c
  pngpread.c
  pngread.c
  pngrio.c
  pngrtran.c
  pngrutil.c
  pngset.c
  pngtrans.c
  pngwio.c
  pngwrite.c
  pngwtran.c
  pngwutil.c)
list(TRANSFORM libpng_files PREPEND ${libpng_source}/)
add_library(vault_libpng STATIC ${libpng_files})
target_include_directories(vault_libpng SYSTEM PUBLIC ${libpng_source} ${libpng_config})
target_link_libraries(vault_libpng PUBLIC ZLIB::ZLIB)
# Someone else's code: our warning flags (and -Werror) are not its to meet.
set_property(TARGET vault_libpng PROPERTY COMPILE_OPTIONS -w)

add_library(PNG::PNG ALIAS vault_libpng)
set(PNG_FOUND TRUE)
