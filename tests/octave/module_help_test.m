% module_help_test.m - every module's help in Octave: `help NAME` prints the help file beside
% the module, with its calling form, while the compiled module is what runs; each input
% length the help gives is the one the module's entry checks; the example's results are the
% ones the module returns; Contents.m lists every module with its summary line; every line of
% the help files fits 80 columns, and no size such as "3 x 4" is split over two lines.
1;
mex_dir = getenv('PF_MEX_DIR');
addpath(mex_dir);
addpath(fileparts(mfilename('fullpath')));  % error_of

% The input lengths the help gives, in input order: a number, or 'PAIR_COUNT'.
function lengths = documented_lengths(text)
  found = regexp(text, '\n     [A-Z_]+ +[A-Za-z ]+, at least (\d+|PAIR_COUNT) elements?', 'tokens');
  lengths = cellfun(@(t) t{1}, found, 'UniformOutput', false);
end

% Runs the Example block of a help text: each code line (indented by 5) in turn; where a line
% shows its result after "% ", the value must be those numbers.
function run_example(name, text)
  lines = strsplit(text, "\n");
  first = find(strncmp(lines, '   Example', 10), 1);
  assert(!isempty(first), '%s: the help has no example', name);
  checked = 0;
  for k = first + 1:numel(lines)
    line = lines{k};
    if isempty(strtrim(line))
      break;
    elseif !strncmp(line, '     ', 5)
      continue;  % the example's heading
    end
    [code, shown] = strtok(line, '%');
    if isempty(shown)
      eval([code ';']);
      continue;
    end
    value = eval(code);
    numbers = strtok(shown(2:end), ':');
    expected = str2num(['[' numbers ']']);
    assert(isequal(size(value(:)'), size(expected)) && all(abs(value(:)' - expected) <= 1e-9 * max(1, abs(expected))), ...
           '%s example: %s is %s, the help says %s', name, strtrim(code), mat2str(value(:)'), numbers);
    checked += 1;
  end
  assert(checked > 0, '%s: the example shows no result', name);
end

% Fails unless every line of the file fits 80 columns and keeps a size "r x c" whole.
function check_lines(file)
  lines = strsplit(fileread(file), "\n");
  for k = 1:numel(lines)
    line = lines{k};
    assert(numel(line) <= 80, '%s, line %d: %d characters', file, k, numel(line));
    next = '';
    if k < numel(lines)
      next = lines{k + 1};
    end
    split = !isempty(regexp(line, '\d x$', 'once')) || ...
            (!isempty(regexp(line, '\d$', 'once')) && !isempty(regexp(next, '^%\s+x \d', 'once')));
    assert(!split, '%s, line %d splits a size: "%s"', file, k, line);
  end
end

% Each module: its calling form and a call that its entry accepts, each input of exactly the
% documented length (PAIR_COUNT: the pair count of that call).
modules = {
  'pf2',     '[F, J] = pf2(P, X, S, W)';
  'pf3',     '[F, J] = pf3(P, X, S, W)';
  'pf3a',    '[F, J] = pf3a(P, X, S, W)';
  'pf5a',    '[F, J] = pf5a(P, X, S, W)';
  'pf14',    '[F, J] = pf14(P, X, S, W)';
  'pf30',    '[F, J] = pf30(P, X, S, W)';
  'pf118',   '[F, J] = pf118(P, X, S, W)';
  'pfgen_c', 'OUT = pfgen_c(COUNTS, FIRST, SECOND, PAIR_COUNT)';
  'pfgen_m', 'OUT = pfgen_m(COUNTS, FIRST, SECOND, PAIR_COUNT)';
};
generator_call = {[1 0 1], [1 2], [2 1], 2};
contents = fileread(fullfile(mex_dir, 'Contents.m'));
check_lines(fullfile(mex_dir, 'Contents.m'));

here = pwd();
work = tempname();
mkdir(work);
cd(work);
unwind_protect
  for m = 1:rows(modules)
    [name, form] = modules{m, :};
    assert(strcmp(which(name), fullfile(mex_dir, [name '.mex'])), '%s: which names %s', name, which(name));
    check_lines(fullfile(mex_dir, [name '.m']));
    text = help(name);
    assert(!isempty(strfind(text, form)), '%s: the help does not give "%s"', name, form);
    summary = strtrim(regexp(text, sprintf('^ *%s +([^\n]+)', upper(name)), 'tokens', 'once'){1});
    assert(!isempty(strfind(contents, sprintf('%%   %-8s - %s', name, summary))), ...
           '%s: Contents.m does not list "%s"', name, summary);

    lengths = documented_lengths(text);
    assert(numel(lengths) == 4, '%s: the help gives %d input lengths', name, numel(lengths));
    generator = strncmp(name, 'pfgen', 5);
    if generator
      args = generator_call;
    else
      args = cellfun(@(n) ones(str2double(n), 1), lengths, 'UniformOutput', false);
    end
    for k = 1:4
      n = numel(args{k});
      if !strcmp(lengths{k}, 'PAIR_COUNT')
        assert(n == str2double(lengths{k}));
      end
      short = args;
      short{k} = args{k}(1:n - 1);
      message = error_of(@() feval(name, short{:}));
      expected = sprintf('%s: input %d (', name, k);
      assert(strncmp(message, expected, numel(expected)) && !isempty(strfind(message, sprintf('needs at least %d real double', n))), ...
             '%s: input %d of %d elements gives "%s"', name, k, n - 1, message);
    end
    if generator
      out = feval(name, args{:});
      assert(out, 0);
    else
      [F, J] = feval(name, args{:});
      assert(numel(F) == numel(args{3}) && size(J, 2) == 2 * numel(args{2}), '%s: output sizes', name);
    end
    run_example(name, text);
  end
unwind_protect_cleanup
  cd(here);
  confirm_recursive_rmdir(false, 'local');
  rmdir(work, 's');
end_unwind_protect
printf('module_help_test: all checks passed\n');
