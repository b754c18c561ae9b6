# bash completion for tallyvane-cli                                -*- shell-script -*-

# Offers the words of $1 that start with the value being typed, after "--option=" when
# it is typed so (uses value, option and inline of _tallyvane_cli).
_tallyvane_cli_values() {
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$value")
    [[ $inline ]] && COMPREPLY=("${COMPREPLY[@]/#/$option=}")
}

# Offers the files (or with -d the folders) that start with the value being typed, after
# "--option=" when it is typed so.
_tallyvane_cli_files() {
    if [[ ! $inline ]]; then
        _filedir "${1:+-d}"
        return
    fi
    local IFS=$'\n'
    mapfile -t COMPREPLY < <(compgen "${1:--f}" -- "$value")
    COMPREPLY=("${COMPREPLY[@]/#/$option=}")
}

# The simulator versions installed, as "tallyvane-cli versions" lists them (the program
# being completed, else the one on the PATH).
_tallyvane_cli_installed() {
    local program=${words[0]/#\~/$HOME}
    type -P -- "$program" >/dev/null || program=tallyvane-cli
    "$program" versions 2>/dev/null | sed -n 's/^KVZ \([0-9][0-9]*\)\t.*/\1/p'
}

_tallyvane_cli() {
    local cur prev words cword
    # "=" and ":" belong to the word: --format=json, 17:unp.
    _init_completion -n =: || return

    local commands="versions scan compare --help --version -h -V"
    local kinds="models textures docs scripts gbs"

    if ((cword == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
        return
    fi
    local command=${words[1]}
    case $command in
        scan | compare) ;;
        versions)
            local w
            for w in "${words[@]:2:cword-2}"; do
                if [[ $w == -- ]]; then
                    _filedir # no option after "--"
                    return
                fi
            done
            if [[ $prev == --format ]]; then
                mapfile -t COMPREPLY < <(compgen -W "text json" -- "$cur")
            elif [[ $cur == --format=* ]]; then
                mapfile -t COMPREPLY < <(compgen -P --format= -W "text json" -- "${cur#*=}")
            else
                mapfile -t COMPREPLY < <(compgen -W "--format --help -h" -- "$cur")
            fi
            return
            ;;
        *) return ;;
    esac
    if ((cword == 2)); then
        mapfile -t COMPREPLY < <(compgen -W "$kinds" -- "$cur")
        return
    fi
    local kind=${words[2]}

    # scan: after "--" every word is an argument, and scan takes none but the kind.
    if [[ $command == scan ]]; then
        local w
        for w in "${words[@]:3:cword-3}"; do
            if [[ $w == -- ]]; then
                _filedir
                return
            fi
        done
    fi

    # The value of the option before the cursor, or of "--option=" being typed.
    local option=$prev value=$cur inline=
    if [[ $cur == --*=* ]]; then
        option=${cur%%=*}
        value=${cur#*=}
        inline=1
    fi
    case $option in
        --version)
            _tallyvane_cli_values "$(_tallyvane_cli_installed)"
            return
            ;;
        --base | --catalogue-root)
            _tallyvane_cli_files -d
            return
            ;;
        --output | --settings)
            _tallyvane_cli_files
            return
            ;;
        --source)
            _tallyvane_cli_values "resourcen unp both"
            return
            ;;
        --sort)
            _tallyvane_cli_values "name path"
            return
            ;;
        --format)
            local formats="text json csv xlsx formatted"
            [[ $command == compare ]] && formats="text json csv xlsx"
            _tallyvane_cli_values "$formats"
            return
            ;;
        --language)
            _tallyvane_cli_values "ENG GER FRA"
            return
            ;;
        --category)
            _tallyvane_cli_values "0 1 2 3 4 5 6 7 8 9 10"
            return
            ;;
        --only)
            _tallyvane_cli_values "a b both"
            return
            ;;
        --filter | --path-filter | --statement | --sheet)
            return
            ;;
    esac

    # compare: the two sides, a version (with a source for models and textures) or a
    # folder, wherever they stand among the options; after "--" every word is a side.
    if [[ $command == compare ]]; then
        local sides=0 ended= i
        for ((i = 3; i < cword; i++)); do
            if [[ $ended ]]; then
                ((sides++))
            elif [[ ${words[i]} == -- ]]; then
                ended=1
            else
                case ${words[i]} in
                    --catalogue-root | --filter | --category | --path-filter | --sort | \
                        --format | --output | --language | --only | --source)
                        ((i++)) # and its value
                        ;;
                    -*) ;;
                    *) ((sides++)) ;;
                esac
            fi
        done
        if [[ ($ended || $cur != -*) ]] && ((sides < 2)); then
            local choices= v
            for v in $(_tallyvane_cli_installed); do
                choices+=" $v"
                [[ $kind == models || $kind == textures ]] &&
                    choices+=" $v:resourcen $v:unp $v:both"
            done
            mapfile -t COMPREPLY < <(compgen -W "$choices" -- "$cur")
            __ltrim_colon_completions "$cur"
            [[ $cur == */* || $cur == .* || $cur == ~* ]] && _filedir -d
            return
        fi
        [[ $ended ]] && return
    fi

    local options="--filter --sort --format --output --language --no-header --quiet --help -h -q"
    if [[ $kind == models || $kind == textures ]]; then
        options+=" --catalogue --catalogue-root --source --category"
    else
        options+=" --path-filter"
    fi
    if [[ $command == scan ]]; then
        options+=" --version --base --statement --print-statement --settings --sheet"
    else
        options+=" --only"
    fi
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
} &&
    complete -F _tallyvane_cli tallyvane-cli

# ex: filetype=sh
