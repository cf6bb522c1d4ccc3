# The Debian package's files come out the same from two builds of one commit: the changelog
# carries the last commit's date, not the build's. Its description names the file types a
# double-click opens. Configures the project for packaging into BUILD_DIR and reads the result.
cmake_minimum_required(VERSION 3.25)
find_package(Git QUIET)
if(NOT GIT_FOUND OR NOT EXISTS ${SOURCE_DIR}/.git)
    message("No git history to compare with: nothing to check.")
    return()
endif()
file(REMOVE_RECURSE ${BUILD_DIR})
unset(ENV{SOURCE_DATE_EPOCH})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G Ninja
        -DPUSULA_PACKAGE=ON -DPUSULA_BUILD_TESTS=OFF
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring for the package failed.")
endif()
file(READ ${BUILD_DIR}/package-files/changelog changelog)
# The last commit's time as git itself writes it, in UTC, with the English day and month
# names a Debian changelog needs whatever the machine's language.
set(ENV{TZ} UTC)
set(ENV{LC_ALL} C)
set(ENV{LC_TIME} C)
execute_process(COMMAND ${GIT_EXECUTABLE} log -1 "--date=format-local:%a, %d %b %Y %H:%M:%S +0000" --format=%cd
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE)
string(FIND "${changelog}" "  ${commit_date}\n" at)
if(at LESS 0)
    message(FATAL_ERROR "The changelog is not dated by the last commit (${commit_date}):\n${changelog}")
endif()
file(READ ${BUILD_DIR}/CPackConfig.cmake cpack)
string(REGEX MATCH "CPACK_DEBIAN_PACKAGE_DESCRIPTION \"[^\"]*\"" description "${cpack}")
foreach(type .pusula .kls1 .kls2)
    string(FIND "${description}" "${type}" at)
    if(at LESS 0)
        message(FATAL_ERROR "The package description does not name ${type}:\n${description}")
    endif()
endforeach()
file(REMOVE_RECURSE ${BUILD_DIR})
