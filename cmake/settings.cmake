# What whoever publishes the game has to supply. None of it is committed: pass it as -DNAME=value.
set(KESTRUNE_ANDROID_PACKAGE_ID "" CACHE STRING "The game's package id on Google Play")
set(KESTRUNE_IOS_APP_ID "" CACHE STRING "The game's id in the App Store")
set(KESTRUNE_GOOGLE_PLAY_HOST "" CACHE STRING "The host of Google Play's details pages")
set(KESTRUNE_APP_STORE_HOST "" CACHE STRING "The host of the App Store's review pages")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.cpp.in ${PROJECT_BINARY_DIR}/build_settings.cpp @ONLY)
