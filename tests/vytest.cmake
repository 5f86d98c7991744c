# vy_add_test(NAME name SOURCES ... [LIBS ...] [XVFB])
# Builds a QtTest executable and registers it with CTest. Suites run headless
# on the offscreen platform; XVFB suites need a real X server and run under
# xvfb-run (label "xvfb").
find_program(XVFB_RUN xvfb-run)
function(vy_add_test)
    cmake_parse_arguments(T "XVFB" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt5::Test Qt5::Widgets vytestsupport ${T_LIBS})
    # Qt wants a private runtime folder (mode 0700).
    set(_rt ${CMAKE_BINARY_DIR}/xdg-runtime)
    if(NOT EXISTS ${_rt})
        file(MAKE_DIRECTORY ${_rt})
        execute_process(COMMAND chmod 0700 ${_rt})
    endif()
    if(T_XVFB)
        if(NOT XVFB_RUN)
            message(WARNING "xvfb-run not found: ${T_NAME} is not registered")
            return()
        endif()
        add_test(NAME ${T_NAME} COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${T_NAME}>)
        set_tests_properties(${T_NAME} PROPERTIES LABELS xvfb
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;XDG_RUNTIME_DIR=${_rt};VY_PLUGIN=$<TARGET_FILE:VyCustomizeDlg>")
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        set_tests_properties(${T_NAME} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${_rt};VY_PLUGIN=$<TARGET_FILE:VyCustomizeDlg>")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300)
endfunction()
