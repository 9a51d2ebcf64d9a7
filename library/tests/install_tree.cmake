# Builds what `cmake --install` installs in a build tree of its own, from the same sources and
# with the same compiler, and installs it under PREFIX: the tests of the installed tree use
# that, so that they never rewrite the install manifest of the user's build tree.
#   cmake -DSOURCE=... -DTREE=... -DPREFIX=... -DCOMPILER=... -P install_tree.cmake
foreach(step
    "-S;${SOURCE};-B;${TREE};-DCMAKE_BUILD_TYPE=RelWithDebInfo;-DBUILD_TESTING=OFF;-DCMAKE_CXX_COMPILER=${COMPILER}"
    "--build;${TREE};--target;programs;-j4"
    "-E;rm;-rf;${PREFIX}"
    "--install;${TREE};--prefix;${PREFIX}")
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake ${step} failed:\n${output}")
  endif()
endforeach()
